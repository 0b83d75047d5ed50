// Pages read back as a person sees them, through poppler's tools: a PDF's text, its words'
// places and its pages as pictures, and the maze's block found on a page and read cell by cell.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QPagedPaintDevice>
#include <QPdfWriter>
#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

// The standard output of a poppler tool; fails the test when it cannot be run in time.
inline QByteArray RunTool(const QString& Program, const QStringList& Arguments) {
    QProcess Tool;
    Tool.start(Program, Arguments);
    const bool Done = Tool.waitForFinished(30000);
    EXPECT_TRUE(Done && Tool.exitCode() == 0)
        << Program.toStdString() << ": " << Tool.readAllStandardError().toStdString();
    return Tool.readAllStandardOutput();
}

struct TPdf {
    QTemporaryDir Dir;
    QString Path = Dir.filePath("sheet.pdf");

    // Paints through Print onto a fresh A4 PDF; the page count Print returned.
    int Write(const std::function<int(QPagedPaintDevice&)>& Print) {
        QPdfWriter Pdf(Path);
        Pdf.setResolution(300);
        return Print(Pdf);
    }
    QString Text(int Page = 0) const {
        QStringList Args{"-layout"};
        if (Page > 0) {
            Args << "-f" << QString::number(Page) << "-l" << QString::number(Page);
        }
        return QString::fromUtf8(RunTool("pdftotext", Args << Path << "-"));
    }
    int Pages() const {
        const QString Info = QString::fromUtf8(RunTool("pdfinfo", {Path}));
        return QRegularExpression("Pages:\\s+(\\d+)").match(Info).captured(1).toInt();
    }
    // The page in shades of grey, as a black-and-white printer would put it on paper.
    QImage Grey(int Page, int Dpi = 150) const {
        return Picture(Page, Dpi, true).convertToFormat(QImage::Format_Grayscale8);
    }
    QImage Picture(int Page, int Dpi = 150, bool Grey = false) const {
        const QString Out = Dir.filePath("page");
        QStringList Args{"-png", "-singlefile",
                         "-r",   QString::number(Dpi),
                         "-f",   QString::number(Page),
                         "-l",   QString::number(Page),
                         Path,   Out};
        if (Grey) {
            Args.prepend("-gray");
        }
        RunTool("pdftoppm", Args);
        return QImage(Out + ".png");
    }
    struct TWord {
        QString Text;
        double X0, Y0, X1, Y1; // points from the page's top-left corner
    };
    std::vector<TWord> Words(int Page) const {
        const QString Html =
            QString::fromUtf8(RunTool("pdftotext", {"-bbox", "-f", QString::number(Page), "-l",
                                                    QString::number(Page), Path, "-"}));
        std::vector<TWord> Found;
        const QRegularExpression Word("<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" "
                                      "xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\">([^<]*)</word>");
        for (auto It = Word.globalMatch(Html); It.hasNext();) {
            const auto M = It.next();
            Found.push_back({M.captured(5), M.captured(1).toDouble(), M.captured(2).toDouble(),
                             M.captured(3).toDouble(), M.captured(4).toDouble()});
        }
        return Found;
    }
};

inline int Grey(const QImage& Page, int X, int Y) {
    return qGray(Page.pixel(X, Y));
}

// The maze's border on a page: the top-most square of dark lines at least MinSide wide.
struct TBlock {
    int Left = -1, Top = -1, Side = 0, N = 0;
    // The point at (Fx, Fy) of the cell's width and height.
    QPoint In(int C, int R, double Fx, double Fy) const {
        const double Pitch = static_cast<double>(Side) / N;
        return {Left + static_cast<int>((C + Fx) * Pitch),
                Top + static_cast<int>((R + Fy) * Pitch)};
    }
};

inline TBlock FindBlock(const QImage& Page, int N, int MinSide = 60) {
    auto Dark = [&](int X, int Y) { return Grey(Page, X, Y) < 100; };
    for (int Y = 0; Y < Page.height(); ++Y) {
        for (int X = 0; X < Page.width(); ++X) {
            if (!Dark(X, Y) || (X > 0 && Dark(X - 1, Y))) {
                continue;
            }
            int End = X;
            while (End + 1 < Page.width() && Dark(End + 1, Y)) {
                ++End;
            }
            const int Side = End - X + 1;
            if (Side >= MinSide && Y + Side <= Page.height() && Dark(X, Y + Side - 1) &&
                Dark(End, Y + Side - 1) && Dark(X, Y + Side / 2) && Dark(End, Y + Side / 2) &&
                Dark(X + Side / 2, Y + Side - 1)) {
                return {X, Y, Side, N};
            }
            X = End;
        }
    }
    return {};
}

// What a cell shows in grey: '#' a wall, '.' a plain free cell, 'o' a tinted cell with a dot,
// 'x' a tinted cell crossed, '?' anything else (the letters).
inline char Classify(const QImage& Page, const TBlock& B, int C, int R) {
    const auto At = [&](double Fx, double Fy) {
        const QPoint P = B.In(C, R, Fx, Fy);
        return Grey(Page, P.x(), P.y());
    };
    const int Centre = At(0.5, 0.5);
    const int Side = At(0.2, 0.5); // off the dot and the cross's arms
    const int Diagonal = At(0.3, 0.3);
    const bool Tinted = Side > 120 && Side < 240;
    if (Centre < 90 && Side < 90) {
        return '#';
    }
    if (Centre > 240 && Side > 240) {
        return '.';
    }
    if (Tinted && Centre < 90) {
        return Diagonal < 110 ? 'x' : 'o';
    }
    return '?';
}

inline std::string Classified(const QImage& Page, const TBlock& B, const std::string& Expected) {
    std::string Seen;
    for (int R = 0; R < B.N; ++R) {
        for (int C = 0; C < B.N; ++C) {
            const char Want = Expected[static_cast<std::size_t>(R * (B.N + 1) + C)];
            Seen += Want == 's' || Want == 'f' ? Want : Classify(Page, B, C, R);
        }
        Seen += R + 1 < B.N ? "\n" : "";
    }
    return Seen;
}
