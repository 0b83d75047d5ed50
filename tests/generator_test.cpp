// Tests of the maze generators: their shapes, their ends, the grenade target and the seed.
#include "Generate.h"
#include "MazeText.h"
#include "SeededRandom.h"
#include "WayCheck.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace {

// The list most tests loop over. A kind added to the generator gets these checks only once it is
// listed here.
constexpr TGenKind Kinds[] = {TGenKind::RandomWalls, TGenKind::Perfect, TGenKind::Prim,
                              TGenKind::Division};
// RandomWalls is left out because its free cells may form loops or lie in separate pieces, so the
// tree checks do not apply to it.
constexpr TGenKind TreeKinds[] = {TGenKind::Perfect, TGenKind::Prim, TGenKind::Division};
// Size 2 is the smallest side the generator accepts. Odd sides put the finish on an even row and
// column, where the tree kinds have a lattice cell; even sides put it at an odd row and column,
// off the lattice, so both must be tried.
constexpr std::int32_t Sizes[] = {2, 3, 4, 5, 8, 17, 50};
// The last seed is the greatest 64-bit value. Adding one to it, as the repeatability test does,
// wraps to 0, which is well defined for an unsigned type.
constexpr std::uint64_t Seeds[] = {1, 2, 977, 0xFFFFFFFFFFFFFFFFULL};

// Names the combination in hand, so that a failure deep inside nested loops can be run again by
// itself.
std::string Trace(TGenKind Kind, std::int32_t N, std::uint64_t Seed) {
    return std::string(GenKindName(Kind)) + " " + std::to_string(N) + " seed " +
           std::to_string(Seed);
}

// The side is taken from the number of rows, so the map must be square for the result to make
// sense. A refused maze should not be passed here; the tests look at Error first.
TMazeText AsText(const TGenerated& G) {
    return {G.Map, static_cast<std::int32_t>(G.Map.size()), G.Start, G.Finish};
}

// P must lie inside the map, as nothing is checked here. A cell holding 0 is free and anything
// else is a wall, the same reading the other helpers use.
bool IsFree(const TGenerated& G, TCellPos P) {
    return G.Map[At(P.Row)][At(P.Col)] == 0;
}

std::int32_t FreeCells(const TMatr& Map) {
    std::int32_t Count = 0;
    for (const auto& Row : Map) {
        for (const std::int32_t Cell : Row) {
            Count += Cell == 0 ? 1 : 0;
        }
    }
    return Count;
}

// Pairs of side neighbours that are both free.
std::int32_t FreePairs(const TMatr& Map) {
    // Looking only right and down counts each pair once. A free 2 x 2 block gives 2 pairs from its
    // top left cell, 1 from the top right and 1 from the bottom left: 4 pairs for 4 cells, one
    // more than a tree would have.
    const std::size_t N = Map.size();
    std::int32_t Pairs = 0;
    for (std::size_t R = 0; R < N; ++R) {
        for (std::size_t C = 0; C < N; ++C) {
            if (Map[R][C] != 0) {
                continue;
            }
            // The bound is tested before the neighbour is read, so the last column and the last
            // row add nothing on that side.
            Pairs += (C + 1 < N && Map[R][C + 1] == 0) ? 1 : 0;
            Pairs += (R + 1 < N && Map[R + 1][C] == 0) ? 1 : 0;
        }
    }
    return Pairs;
}

// Steps through free cells from From to every cell, -1 where no free way goes.
std::vector<std::vector<std::int32_t>> Distances(const TMatr& Map, TCellPos From) {
    // A breadth-first wave. Cells are queued in order of distance, so the first value written to a
    // cell is its shortest distance and is never lowered later.
    const auto N = static_cast<std::int32_t>(Map.size());
    std::vector<std::vector<std::int32_t>> Dist(At(N), std::vector<std::int32_t>(At(N), -1));
    // The queue is a vector read by a moving index, and nothing is taken out of it. From gets
    // distance 0 without a check, so callers must pass a free cell.
    std::vector<TCellPos> Queue{From};
    Dist[At(From.Row)][At(From.Col)] = 0;
    for (std::size_t I = 0; I < Queue.size(); ++I) {
        // Copied, not referenced: push_back below may move the vector's storage while this cell is
        // still in use.
        const TCellPos P = Queue[I];
        for (const TOffset D : Directions) {
            const TCellPos B{P.Row + D.Row, P.Col + D.Col};
            // The range tests must stand before the reads of Map and Dist, since a neighbour of an
            // edge cell may be at -1 or N. A negative distance doubles as the mark of a cell not
            // yet visited, which keeps any cell from being queued twice.
            if (B.Row >= 0 && B.Row < N && B.Col >= 0 && B.Col < N &&
                Map[At(B.Row)][At(B.Col)] == 0 && Dist[At(B.Row)][At(B.Col)] < 0) {
                Dist[At(B.Row)][At(B.Col)] = Dist[At(P.Row)][At(P.Col)] + 1;
                Queue.push_back(B);
            }
        }
    }
    return Dist;
}

// Counts the start of the wave too, because its distance is 0. The result can therefore be
// compared directly with FreeCells.
std::int32_t Reached(const std::vector<std::vector<std::int32_t>>& Dist) {
    std::int32_t Count = 0;
    for (const auto& Row : Dist) {
        for (const std::int32_t D : Row) {
            Count += D >= 0 ? 1 : 0;
        }
    }
    return Count;
}

// The greatest free-cell distance between any two free cells, by a wave from every one.
std::int32_t Diameter(const TMatr& Map) {
    // Cells out of reach carry -1 and never beat this 0, so the result is 0 when every free cell
    // stands alone. Each free cell costs a wave over the map, so the work grows with the square of
    // the area; keep the sides small where this is called.
    std::int32_t Best = 0;
    for (std::size_t R = 0; R < Map.size(); ++R) {
        for (std::size_t C = 0; C < Map.size(); ++C) {
            if (Map[R][C] != 0) {
                continue;
            }
            for (const auto& Row :
                 Distances(Map, {static_cast<std::int32_t>(R), static_cast<std::int32_t>(C)})) {
                for (const std::int32_t D : Row) {
                    Best = std::max(Best, D);
                }
            }
        }
    }
    return Best;
}

// What FindExit says and paints for the maze at a limit, through the recording test surface.
struct TSearchSays {
    // The last message sent, or empty if the search sent none.
    std::string Message;
    // The number of fills recorded, not of distinct cells: a cell painted twice would count twice.
    std::size_t Painted = 0;
};

TSearchSays Search(const TGenerated& G, std::int32_t Limit) {
    const TMazeText Maze = AsText(G);
    TRecordingGrid Grid(Maze);
    // One recorder is passed as both the first and the last argument, so the messages and the
    // painted cells end up in the same object and can be read together below.
    FindExit(Grid, Maze.Map, Limit, Maze.N, Maze.Start, Maze.Finish, Grid);
    return {Grid.Messages.empty() ? "" : Grid.Messages.back(), Grid.Fills.size()};
}

TEST(GenerateMaze, EveryKindSizeAndSeedGivesASolvedMazeWithCornerEnds) {
    for (const TGenKind Kind : Kinds) {
        for (const std::int32_t N : Sizes) {
            for (const std::uint64_t Seed : Seeds) {
                SCOPED_TRACE(Trace(Kind, N, Seed));
                const TGenerated G = GenerateMaze({.Kind = Kind, .Size = N, .Seed = Seed});
                // ASSERT leaves the whole test, not just this turn of the loop. It is used where
                // later lines would index a map of the wrong size; EXPECT is used where the
                // remaining checks still mean something.
                ASSERT_EQ(G.Error, "");
                ASSERT_EQ(G.Map.size(), At(N));
                for (const auto& Row : G.Map) {
                    ASSERT_EQ(Row.size(), At(N));
                    for (const std::int32_t Cell : Row) {
                        ASSERT_TRUE(Cell == 0 || Cell == 1);
                    }
                }
                EXPECT_EQ(G.Start, (TCellPos{0, 0}));
                EXPECT_EQ(G.Finish, (TCellPos{N - 1, N - 1}));
                EXPECT_TRUE(IsFree(G, G.Start));
                EXPECT_TRUE(IsFree(G, G.Finish));
                // What it reports is what the independent yardstick and the search find.
                EXPECT_EQ(G.Grenades, LeastWalls(AsText(G)));
                // The limit is exactly the number the generator reported, so the search succeeds
                // only if that number is enough, and its message must name the same number.
                const TSearchSays Says = Search(G, G.Grenades);
                EXPECT_EQ(Says.Message, MsgGrenadesSpent + std::to_string(G.Grenades));
                // Length counts cells with both ends included. In a 2 x 2 maze the way from corner
                // to corner is 2 steps, so 3 cells are painted.
                EXPECT_EQ(Says.Painted, At(G.Length));
            }
        }
    }
}

TEST(GenerateMaze, TreeKindsAreTreesOverAllTheirFreeCells) {
    for (const TGenKind Kind : TreeKinds) {
        for (const std::int32_t N : Sizes) {
            for (const std::uint64_t Seed : Seeds) {
                SCOPED_TRACE(Trace(Kind, N, Seed));
                const TGenerated G = GenerateMaze({.Kind = Kind, .Size = N, .Seed = Seed});
                ASSERT_EQ(G.Error, "");
                // The two checks that follow prove a tree only together. A free 2 x 2 block and
                // one lone cell make 5 cells and 4 pairs, which passes the pair count though it
                // has a loop; the reach count catches it. The 7 x 7 Perfect picture further down
                // has 31 free cells and 30 pairs.
                const std::int32_t Free = FreeCells(G.Map);
                EXPECT_EQ(Reached(Distances(G.Map, G.Start)), Free) << "not all connected";
                EXPECT_EQ(FreePairs(G.Map), Free - 1) << "a cycle";
                // All free cells are connected, so the ends are joined without blowing anything.
                EXPECT_EQ(G.Grenades, 0);
                // Exactly one way: the search paints it, one cell a step of the free wave.
                EXPECT_EQ(G.Length,
                          Distances(G.Map, G.Start)[At(G.Finish.Row)][At(G.Finish.Col)] + 1);
            }
        }
    }
}

TEST(GenerateMaze, LatticeKindsFillMostOfTheSquare) {
    // A tree over the lattice frees about half the cells; a generator that carves nothing, or
    // only the way between the corners, would still be a tree.
    for (const TGenKind Kind : TreeKinds) {
        for (const std::uint64_t Seed : Seeds) {
            SCOPED_TRACE(Trace(Kind, 49, Seed));
            // Side 49 has lattice cells at 0, 2, ... 48, which is 25 each way. Joining 625 cells
            // into a tree takes 624 links, each opening one cell between two neighbours: 1249 free
            // cells out of 2401. An odd side is needed for this figure, as it puts both corners on
            // the lattice.
            const TGenerated G = GenerateMaze({.Kind = Kind, .Size = 49, .Seed = Seed});
            // 25 x 25 lattice cells and the 624 cells that join them.
            EXPECT_EQ(FreeCells(G.Map), 25 * 25 + 624);
        }
    }
}

TEST(GenerateMaze, RandomWallsFollowTheShareAsked) {
    for (const double Share : {0.0, 0.3, 0.6, 1.0}) {
        SCOPED_TRACE(Share);
        const TGenerated G = GenerateMaze(
            {.Kind = TGenKind::RandomWalls, .Size = 50, .Seed = 7, .WallShare = Share});
        ASSERT_EQ(G.Error, "");
        // 2500 is the area at side 50. The tolerance of 0.05 is 125 cells, so a share of 0.3
        // passes with 625 to 875 walls. At a share of 1.0 the two freed ends leave 2498 walls, or
        // 0.9992.
        const double Walls = 2500.0 - FreeCells(G.Map);
        // The two ends are always free; otherwise within a few standard deviations.
        EXPECT_NEAR(Walls / 2500.0, Share, 0.05);
        EXPECT_TRUE(IsFree(G, G.Start) && IsFree(G, G.Finish));
    }
}

TEST(GenerateMaze, FarthestEndsAreTheTwoFreeCellsFarthestApart) {
    for (const TGenKind Kind : Kinds) {
        for (const std::int32_t N : {3, 4, 9, 20}) {
            for (const std::uint64_t Seed : Seeds) {
                SCOPED_TRACE(Trace(Kind, N, Seed));
                const TGenerated G =
                    GenerateMaze({.Kind = Kind, .Size = N, .Seed = Seed, .FarthestEnds = true});
                ASSERT_EQ(G.Error, "");
                // Without this check a maze whose free cells all stand alone could pass with both
                // ends on one cell, since the distance and the diameter would both be 0.
                ASSERT_FALSE(G.Start == G.Finish);
                EXPECT_TRUE(IsFree(G, G.Start) && IsFree(G, G.Finish));
                // A finish that no free way reaches has distance -1 and fails here, so the ends
                // must also lie in the same connected area.
                EXPECT_EQ(Distances(G.Map, G.Start)[At(G.Finish.Row)][At(G.Finish.Col)],
                          Diameter(G.Map));
            }
        }
    }
}

TEST(GenerateMaze, GrenadeTargetIsMetExactly) {
    struct TCase {
        std::int32_t Size;
        std::int32_t Grenades;
    };
    // With corner ends a tree kind has room for one barrier on each odd row between the corners: 1
    // at side 3, 2 at side 5, 24 at side 50. Three of the cases ask for exactly that most. A
    // target of 0 is a real target as well: at side 17 the ends must be joined by a free way, even
    // for random walls at a share of 0.45.
    const TCase Cases[] = {{3, 1}, {5, 2}, {6, 1}, {10, 3}, {17, 0}, {25, 5}, {50, 10}, {50, 24}};
    for (const TGenKind Kind : Kinds) {
        for (const TCase& Case : Cases) {
            for (const bool Far : {false, true}) {
                for (const std::uint64_t Seed : {std::uint64_t{3}, std::uint64_t{2026}}) {
                    SCOPED_TRACE(Trace(Kind, Case.Size, Seed) + " K " +
                                 std::to_string(Case.Grenades) + (Far ? " far" : " corners"));
                    const TGenerated G = GenerateMaze({.Kind = Kind,
                                                       .Size = Case.Size,
                                                       .Seed = Seed,
                                                       .GrenadesNeeded = Case.Grenades,
                                                       .FarthestEnds = Far,
                                                       .WallShare = 0.45});
                    // Only far ends may be refused, and only for the two reasons matched here.
                    // With corner ends a refusal goes on to the ASSERT below and fails, and a far
                    // maze that was made must pass every check that follows.
                    if (Far && !G.Error.empty()) {
                        // Far ends of a winding tree may lie too close for many separators, and
                        // a small random maze may have no two free cells side by side.
                        EXPECT_TRUE(G.Error.find("не больше") != std::string::npos ||
                                    G.Error.find("Нет двух соседних") != std::string::npos)
                            << G.Error;
                        continue;
                    }
                    ASSERT_EQ(G.Error, "");
                    EXPECT_EQ(G.Grenades, Case.Grenades);
                    // Counted afresh from the map, so a wrong figure in G.Grenades cannot vouch
                    // for itself.
                    EXPECT_EQ(LeastWalls(AsText(G)), Case.Grenades);
                    EXPECT_TRUE(IsFree(G, G.Start) && IsFree(G, G.Finish));
                    if (!Far) {
                        EXPECT_EQ(G.Start, (TCellPos{0, 0}));
                        EXPECT_EQ(G.Finish, (TCellPos{Case.Size - 1, Case.Size - 1}));
                    }
                    // At the target the search gets through; one grenade fewer and it cannot.
                    EXPECT_EQ(Search(G, Case.Grenades).Message,
                              MsgGrenadesSpent + std::to_string(Case.Grenades));
                    // With a target of 0 there is no smaller limit to try; the call would pass -1.
                    if (Case.Grenades > 0) {
                        EXPECT_EQ(Search(G, Case.Grenades - 1).Message, MsgHopeless);
                    }
                }
            }
        }
    }
}

TEST(GenerateMaze, ATargetWithNoRoomSaysSoInRussian) {
    struct TCase {
        TGenKind Kind;
        std::int32_t Size;
        std::int32_t Grenades;
    };
    // Odd rows between the corners: 2 at 5 a side, 24 at 50; random walls may use diagonals.
    const TCase Cases[] = {{TGenKind::Perfect, 5, 3},
                           {TGenKind::Prim, 50, 25},
                           {TGenKind::Division, 2, 1},
                           {TGenKind::RandomWalls, 5, 8}};
    for (const TCase& Case : Cases) {
        SCOPED_TRACE(Trace(Case.Kind, Case.Size, 1));
        // The seed is left at its default; the 1 in the trace is only a label.
        const TGenerated G =
            GenerateMaze({.Kind = Case.Kind, .Size = Case.Size, .GrenadesNeeded = Case.Grenades});
        EXPECT_NE(G.Error.find("Столько гранат не получится"), std::string::npos) << G.Error;
    }
    // The most there is room for is told with its noun in the right form.
    EXPECT_EQ(GenerateMaze({.Kind = TGenKind::Division, .Size = 3, .GrenadesNeeded = 2}).Error,
              "Столько гранат не получится: просили 2, а между стартом и финишем в этом "
              "лабиринте помещается не больше 1 разделительной стены.");
    // Just inside the room is still met.
    EXPECT_EQ(GenerateMaze({.Kind = TGenKind::RandomWalls, .Size = 5, .GrenadesNeeded = 7}).Error,
              "");
}

TEST(GenerateMaze, LeastWayLengthIsMetOrRefused) {
    for (const TGenKind Kind : Kinds) {
        SCOPED_TRACE(GenKindName(Kind));
        // Corner to corner takes 29 cells at least; random walls seldom wind much more, nor do
        // Prim and division, whose ways between corners run fairly straight.
        const std::int32_t Least = Kind == TGenKind::RandomWalls ? 33
                                   : Kind == TGenKind::Perfect   ? 60
                                                                 : 40;
        const TGenerated Long =
            GenerateMaze({.Kind = Kind, .Size = 15, .Seed = 5, .MinLength = Least});
        ASSERT_EQ(Long.Error, "");
        EXPECT_GE(Long.Length, Least);
        // The length that was asked for is checked against the way the search really paints, not
        // only against the reported figure.
        EXPECT_EQ(Search(Long, Long.Grenades).Painted, At(Long.Length));
        // 200 is within the area of 225, so it is not refused outright and fails only after mazes
        // have been tried. A tree kind at side 15 has 64 lattice cells and 63 links, 127 free
        // cells, so it can never reach 200.
        const TGenerated TooLong = GenerateMaze({.Kind = Kind, .Size = 15, .MinLength = 200});
        EXPECT_NE(TooLong.Error.find("Путь не короче 200 клеток не получился"), std::string::npos)
            << TooLong.Error;
        // One more than 15 x 15. No way can visit more cells than there are, so this gets its own
        // refusal, which names the area and not the best length found.
        const TGenerated Impossible = GenerateMaze({.Kind = Kind, .Size = 15, .MinLength = 226});
        EXPECT_EQ(Impossible.Error,
                  "Путь в лабиринте со стороной 15 не бывает длиннее 225 клеток.");
    }
}

TEST(GenerateMaze, TheSameOptionsGiveTheSameMaze) {
    for (const TGenKind Kind : Kinds) {
        for (const std::uint64_t Seed : Seeds) {
            SCOPED_TRACE(Trace(Kind, 20, Seed));
            const TGenerateOptions Options{
                .Kind = Kind, .Size = 20, .Seed = Seed, .GrenadesNeeded = 3, .FarthestEnds = true};
            const TGenerated A = GenerateMaze(Options);
            const TGenerated B = GenerateMaze(Options);
            EXPECT_EQ(A.Map, B.Map);
            EXPECT_EQ(A.Start, B.Start);
            EXPECT_EQ(A.Finish, B.Finish);
            // Only the seed differs between the two option sets, so a changed map must come from
            // the seed alone. For the last seed in the list this step wraps round to 0.
            TGenerateOptions Other = Options;
            ++Other.Seed;
            EXPECT_NE(GenerateMaze(Other).Map, A.Map);
        }
    }
}

// Fixed pictures: a change in the draws would change every maze a teacher made from a seed.
TEST(GenerateMaze, KnownSeedsGiveKnownMazes) {
    struct TCase {
        TGenerateOptions Options;
        const char* Picture;
    };
    // In the pictures # is a wall, a dot a free cell, and s and f the ends. In the 7 x 7 trees the
    // cells with both coordinates even are free and those with both odd are walls. In the 9 x 9
    // maze with a target of 2, counting from 0, one cheapest way blows row 2, column 3 and then
    // row 6, column 6.
    const TCase Cases[] = {
        {{.Kind = TGenKind::RandomWalls, .Size = 7, .Seed = 42},
         "s..#.#.\n"
         ".#.#...\n"
         "....##.\n"
         "#.###..\n"
         ".#....#\n"
         "...##..\n"
         "..#...f"},
        {{.Kind = TGenKind::Perfect, .Size = 7, .Seed = 42},
         "s......\n"
         "######.\n"
         "...#...\n"
         ".#.#.#.\n"
         ".#...#.\n"
         "######.\n"
         "......f"},
        {{.Kind = TGenKind::Prim, .Size = 7, .Seed = 42},
         "s#.....\n"
         ".#.####\n"
         ".#.#.#.\n"
         ".#.#.#.\n"
         ".......\n"
         ".#####.\n"
         "...#..f"},
        {{.Kind = TGenKind::Division, .Size = 7, .Seed = 42},
         "s#.....\n"
         ".#.####\n"
         ".#.#...\n"
         ".#.#.#.\n"
         ".....#.\n"
         "####.##\n"
         "......f"},
        // With a grenade target the barriers laid and the walls freed come from the seed too.
        {{.Kind = TGenKind::RandomWalls, .Size = 9, .Seed = 42, .GrenadesNeeded = 2},
         "s..###.##\n"
         "...###..#\n"
         "##.#..###\n"
         "...##..##\n"
         "#.####.##\n"
         "...###.##\n"
         "###.#####\n"
         "....##...\n"
         ".#.#####f"},
        {{.Kind = TGenKind::Division, .Size = 8, .Seed = 42, .GrenadesNeeded = 1},
         "s##.###.\n"
         "........\n"
         "#####.##\n"
         "..#.#...\n"
         "#.#####.\n"
         "#.#...#.\n"
         "#.######\n"
         "..#....f"},
    };
    for (const TCase& Case : Cases) {
        SCOPED_TRACE(GenKindName(Case.Options.Kind));
        SCOPED_TRACE(Case.Options.Size);
        const TGenerated G = GenerateMaze(Case.Options);
        // Compares the whole text, ends and line breaks included. The last row has no line break
        // after it.
        EXPECT_EQ(MazeToText(AsText(G)), Case.Picture);
    }
}

TEST(GenerateMaze, OptionsOutsideTheirRangeAreRefused) {
    struct TCase {
        TGenerateOptions Options;
        const char* Error;
    };
    // Sizes 1 and 2001 stand just outside the accepted range on either side. NaN needs its own
    // case because every ordered comparison with it is false: a test for a share below 0 or above
    // 1 would let it through.
    const TCase Cases[] = {
        {{.Size = 1}, "Размер лабиринта — от 2 до 2000 клеток в стороне, а не 1."},
        {{.Size = 2001}, "Размер лабиринта — от 2 до 2000 клеток в стороне, а не 2001."},
        {{.Kind = TGenKind::RandomWalls, .WallShare = -0.1}, "Доля стен — число от 0 до 1."},
        {{.Kind = TGenKind::RandomWalls, .WallShare = std::nan("")},
         "Доля стен — число от 0 до 1."},
        {{.GrenadesNeeded = -1}, "Число гранат не может быть отрицательным."},
        {{.MinLength = -1}, "Длина пути не может быть отрицательной."},
    };
    for (const TCase& Case : Cases) {
        EXPECT_EQ(GenerateMaze(Case.Options).Error, Case.Error);
    }
}

// A refusal is a value; its sentence comes in either language with its figures in their places
// and its nouns in the form each number takes.
TEST(GenFaultText, InBothLanguages) {
    using TKind = TGenFault::TKind;
    // Each row ties the options to the fault they cause and to both sentences made from it, so a
    // change in any one of them shows up here.
    struct TSaid {
        TGenerateOptions Options;
        // The kind, then its figures, with the one asked for first. The second is the most there
        // is room for, the longest way found or, for LengthPastArea, the side: 15 is stored and
        // the sentence says 225.
        TGenFault Fault;
        const char* Russian;
        const char* English;
    };
    // The numbers are picked for their grammar. In Russian 21 takes the singular noun form while
    // 13 takes the plural, and 1 and 2 walls differ as well; in English the verb changes too,
    // "wall fits" against "walls fit". Asking for 21 cells at side 5 is within the area of 25, but
    // a tree there has only 9 + 8 = 17 free cells, so it always ends as TooShort.
    const TSaid Said[] = {
        {{.Size = 1},
         {TKind::Size, 1},
         "Размер лабиринта — от 2 до 2000 клеток в стороне, а не 1.",
         "A maze is 2 to 2000 cells a side, not 1."},
        {{.Kind = TGenKind::Division, .Size = 3, .GrenadesNeeded = 2},
         {TKind::NoRoom, 2, 1},
         "Столько гранат не получится: просили 2, а между стартом и финишем в этом лабиринте "
         "помещается не больше 1 разделительной стены.",
         "So many grenades cannot be had: 2 grenades asked for, and at most 1 dividing wall "
         "fits between the start and the finish of this maze."},
        {{.Kind = TGenKind::Perfect, .Size = 5, .Seed = 1, .GrenadesNeeded = 3},
         {TKind::NoRoom, 3, 2},
         "Столько гранат не получится: просили 3, а между стартом и финишем в этом лабиринте "
         "помещается не больше 2 разделительных стен.",
         "So many grenades cannot be had: 3 grenades asked for, and at most 2 dividing walls "
         "fit between the start and the finish of this maze."},
        {{.Size = 15, .MinLength = 226},
         {TKind::LengthPastArea, 226, 15},
         "Путь в лабиринте со стороной 15 не бывает длиннее 225 клеток.",
         "A way in a maze 15 cells a side is never longer than 225 cells."},
        {{.Kind = TGenKind::Perfect, .Size = 5, .Seed = 1, .MinLength = 21},
         {TKind::TooShort, 21, 13},
         "Путь не короче 21 клетки не получился: самый длинный за 32 попытки — 13 клеток.",
         "No way of at least 21 cells came out: the longest in 32 tries is 13 cells."},
        {{.MinLength = -1},
         {TKind::NegativeLength},
         "Длина пути не может быть отрицательной.",
         "The length of the way cannot be negative."},
    };
    for (const TSaid& Case : Said) {
        SCOPED_TRACE(Case.English);
        const TGenerated G = GenerateMaze(Case.Options);
        // The fault is compared as a whole, so figures that a kind does not use must keep their
        // default values.
        EXPECT_EQ(G.Fault, Case.Fault);
        EXPECT_EQ(G.Error, Case.Russian);
        EXPECT_EQ(GenFaultText(G.Fault, TLanguage::Russian), Case.Russian);
        EXPECT_EQ(GenFaultText(G.Fault, TLanguage::English), Case.English);
    }
    // A default fault stands for no refusal and gives an empty text, matching the empty Error of a
    // maze that was made.
    EXPECT_EQ(GenFaultText({}, TLanguage::English), "");
}

TEST(GenKind, TitlesInBothLanguages) {
    // Called without a language, the title comes in Russian.
    EXPECT_EQ(GenKindTitle(TGenKind::Prim), "Алгоритм Прима");
    EXPECT_EQ(GenKindTitle(TGenKind::Prim, TLanguage::English), "Prim's algorithm");
    EXPECT_EQ(GenKindTitle(TGenKind::RandomWalls, TLanguage::English), "Random walls");
}

TEST(GenKind, NamesGoBothWays) {
    for (const TGenKind Kind : Kinds) {
        EXPECT_EQ(GenKindFromName(GenKindName(Kind)), Kind);
        EXPECT_FALSE(GenKindTitle(Kind).empty());
    }
    // A name must match in full: letter case counts, a trailing space is not trimmed, and an empty
    // name gives no kind rather than a default one.
    for (const char* Name : {"", "Perfect", "randomwalls", "prim "}) {
        EXPECT_FALSE(GenKindFromName(Name).has_value()) << Name;
    }
}

TEST(SeededRandom, DrawsStayInRangeAndCoverIt) {
    // One generator runs through all the bounds without being seeded again, so changing the list
    // or the number of draws changes what the later bounds see.
    TSeededRandom Random(9);
    // A bound of 1 leaves 0 as the only allowed result. The greatest 32-bit value checks the range
    // where careless arithmetic would overflow.
    for (const std::int32_t Bound : {1, 2, 3, 7, 1000, std::numeric_limits<std::int32_t>::max()}) {
        SCOPED_TRACE(Bound);
        // Capped at 1000 because the greatest bound would need over two thousand million flags.
        // For that bound only the range is checked, and the test on Bound in the loop keeps X from
        // indexing past the end.
        std::vector<bool> Seen(At(std::min(Bound, 1000)));
        // At a bound of 1000 each value is expected about 20 times, so a missed one is very
        // unlikely. The seed is fixed, so the outcome is the same on every run.
        for (std::int32_t I = 0; I < 20000; ++I) {
            const std::int32_t X = Random.Below(Bound);
            ASSERT_GE(X, 0);
            ASSERT_LT(X, Bound);
            if (Bound <= 1000) {
                Seen[At(X)] = true;
            }
        }
        if (Bound <= 1000) {
            EXPECT_EQ(std::count(Seen.begin(), Seen.end(), true), Bound);
        }
    }
    // The ends of the range must be certain whatever is drawn: 0 never happens and 1 always does.
    EXPECT_FALSE(Random.Chance(0.0));
    EXPECT_TRUE(Random.Chance(1.0));
}

// The engine's first outputs modulo 100: nothing of a standard distribution may creep in.
TEST(SeededRandom, KnownSeedGivesKnownDraws) {
    // The C++ standard fixes the output of its random engines but not the algorithms of its
    // distributions, which may differ between libraries. The order matters as well: an extra draw
    // inside Below would shift the values that follow.
    TSeededRandom Random(2026);
    std::vector<std::int32_t> Draws;
    for (std::int32_t I = 0; I < 8; ++I) {
        Draws.push_back(Random.Below(100));
    }
    EXPECT_EQ(Draws, (std::vector<std::int32_t>{1, 20, 41, 6, 74, 61, 84, 57}));
}

} // namespace

// ---- variety for a grenade target ----

// The walls the search's own way blows, as painted red.
std::vector<TCellPos> Blown(const TGenerated& G) {
    // The search runs with exactly the grenades the maze needs. Several ways may be equally cheap;
    // the cells returned are those of the one the search chose.
    const TMazeText Maze = AsText(G);
    TRecordingGrid Grid(Maze);
    FindExit(Grid, Maze.Map, G.Grenades, Maze.N, Maze.Start, Maze.Finish, Grid);
    std::vector<TCellPos> Walls;
    for (const auto& Fill : Grid.Fills) {
        if (Fill.Color == clPathWall) {
            Walls.push_back(Fill.Cell);
        }
    }
    return Walls;
}

// Inner rows and columns walled from one edge to the other, as "row 4", "column 7".
std::vector<std::string> WallLines(const TMatr& Map) {
    const std::size_t N = Map.size();
    std::vector<std::string> Lines;
    // Edge rows and columns are skipped, as they cannot part the maze in two. Writing I + 1 < N
    // avoids N - 1, which would wrap to a huge number for an empty map.
    for (std::size_t I = 1; I + 1 < N; ++I) {
        bool Row = true;
        bool Col = true;
        for (std::size_t J = 0; J < N; ++J) {
            Row = Row && Map[I][J] != 0;
            Col = Col && Map[J][I] != 0;
        }
        if (Row) {
            Lines.push_back("row " + std::to_string(I));
        }
        if (Col) {
            Lines.push_back("column " + std::to_string(I));
        }
    }
    return Lines;
}

// Both maps must be square, of one size and not empty; an empty one would divide 0 by 0. At side
// 8, 16 differing cells out of 64 give 0.25.
double ShareDiffering(const TMatr& A, const TMatr& B) {
    std::size_t Differ = 0;
    for (std::size_t R = 0; R < A.size(); ++R) {
        for (std::size_t C = 0; C < A.size(); ++C) {
            Differ += A[R][C] != B[R][C] ? 1U : 0U;
        }
    }
    return static_cast<double>(Differ) / static_cast<double>(A.size() * A.size());
}

// A class set made for an exact target must not give the answer away by its look: no wall
// across the whole maze, variants unlike each other, the walls to blow in other places.
TEST(GenerateMaze, VariantsForAGrenadeTargetAreVaried) {
    struct TCase {
        std::int32_t Size;
        std::int32_t Grenades;
    };
    // Each target is at least 1, which the check on blown walls needs: with nothing to blow it
    // would pass without proving anything.
    const TCase Cases[] = {{8, 1}, {12, 2}, {12, 3}, {15, 2}, {21, 4}, {30, 5}};
    constexpr std::int32_t Variants = 4;
    for (const TGenKind Kind : Kinds) {
        for (const TCase& Case : Cases) {
            for (const bool Far : {false, true}) {
                SCOPED_TRACE(Trace(Kind, Case.Size, 500) + " K " + std::to_string(Case.Grenades) +
                             (Far ? " far" : " corners"));
                const TGenerateOptions Options{.Kind = Kind,
                                               .Size = Case.Size,
                                               .Seed = 500,
                                               .GrenadesNeeded = Case.Grenades,
                                               .FarthestEnds = Far};
                std::vector<TGenerated> Made;
                for (TVariantMaze& V : GenerateVariants(Options, Variants)) {
                    // Each variant carries its own seed, and that seed with the same options must
                    // give the same map by itself, so one variant can be made again without the
                    // rest of the set.
                    TGenerateOptions Alone = Options;
                    Alone.Seed = V.Seed;
                    EXPECT_EQ(GenerateMaze(Alone).Map, V.Maze.Map) << "made again from its seed";
                    // The move must come after the comparison above, since it may leave V.Maze
                    // without its map.
                    Made.push_back(std::move(V.Maze));
                }
                // Stops here if variants are missing, because the loops below index Made up to
                // Variants.
                ASSERT_EQ(Made.size(), At(Variants));
                for (std::int32_t I = 0; I < Variants; ++I) {
                    const TGenerated& G = Made[At(I)];
                    // No refusal is accepted here, even with far ends, unlike in the test of exact
                    // targets: these sizes leave enough room.
                    ASSERT_EQ(G.Error, "") << "variant " << I;
                    EXPECT_EQ(G.Grenades, Case.Grenades) << "variant " << I;
                    EXPECT_EQ(LeastWalls(AsText(G)), Case.Grenades) << "variant " << I;
                    EXPECT_EQ(WallLines(G.Map), std::vector<std::string>{})
                        << "variant " << I << "\n"
                        << MazeToText(AsText(G));
                }
                // Starts with the walls blown in the first variant and keeps only those that each
                // later variant blows too. What is left at the end is common to all four; a wall
                // shared by just two or three of them is allowed.
                std::vector<TCellPos> Everywhere = Blown(Made[0]);
                for (std::int32_t I = 1; I < Variants; ++I) {
                    const std::vector<TCellPos> These = Blown(Made[At(I)]);
                    std::erase_if(Everywhere, [&](TCellPos P) {
                        return std::find(These.begin(), These.end(), P) == These.end();
                    });
                    // Compares each variant with all the earlier ones, not just the one before it:
                    // 6 pairs for 4 variants.
                    for (std::int32_t J = 0; J < I; ++J) {
                        EXPECT_GE(ShareDiffering(Made[At(I)].Map, Made[At(J)].Map), VariantsDiffer)
                            << "variants " << J << " and " << I << "\n"
                            << MazeToText(AsText(Made[At(J)])) << "\n"
                            << MazeToText(AsText(Made[At(I)]));
                    }
                }
                EXPECT_TRUE(Everywhere.empty()) << "a wall blown in every variant";
            }
        }
    }
}
