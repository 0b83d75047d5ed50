// JSON text written value by value, for the answers the web page reads.
#pragma once

#include "CellPos.h"

#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

namespace web {

// Appends one JSON value at a time; commas come by themselves between the values of an array or
// an object, never after a key.
class TJson {
public:
    TJson& Key(std::string_view Name) {
        Separate();
        Quoted(Name);
        FText += ':';
        FAfterKey = true;
        return *this;
    }
    TJson& String(std::string_view Text) {
        Separate();
        Quoted(Text);
        return *this;
    }
    TJson& Number(std::int64_t Value) {
        Separate();
        FText += std::to_string(Value);
        return *this;
    }
    TJson& Bool(bool Value) {
        Separate();
        FText += Value ? "true" : "false";
        return *this;
    }
    TJson& Null() {
        Separate();
        FText += "null";
        return *this;
    }
    TJson& Open(char Bracket) {
        Separate();
        FText += Bracket;
        return *this;
    }
    TJson& Close(char Bracket) {
        FText += Bracket;
        return *this;
    }
    TJson& Pos(TCellPos Cell) {
        if (Cell.Row < 0) {
            return Null();
        }
        return Open('[').Number(Cell.Row).Number(Cell.Col).Close(']');
    }
    [[nodiscard]] std::string Take() { return std::move(FText); }

private:
    void Separate() {
        if (FAfterKey) {
            FAfterKey = false;
        } else if (!FText.empty() && FText.back() != '[' && FText.back() != '{') {
            FText += ',';
        }
    }
    void Quoted(std::string_view Text) {
        FText += '"';
        for (const char Ch : Text) {
            const auto Byte = static_cast<unsigned char>(Ch);
            if (Ch == '"' || Ch == '\\') {
                FText += '\\';
                FText += Ch;
            } else if (Byte < 0x20) {
                char Escaped[8];
                std::snprintf(Escaped, sizeof Escaped, "\\u%04x", Byte);
                FText += Escaped;
            } else {
                FText += Ch; // UTF-8 passes through as it is
            }
        }
        FText += '"';
    }

    std::string FText;
    bool FAfterKey = false;
};

} // namespace web
