// Boost's Dijkstra as the yardstick, and the rules every painted way must keep.
#include "WayCheck.h"

#include <boost/graph/dijkstra_shortest_paths.hpp>
#include <boost/graph/grid_graph.hpp>
#include <boost/property_map/function_property_map.hpp>

#include <cstdlib>
#include <set>
#include <vector>

// A way's length is the number of walls it enters, so the shortest distance to the finish is the
// least number of grenades. The start's own cell is not counted.
int LeastWalls(const TMazeText& Maze) {
    using TGraph = boost::grid_graph<2>;
    using TEdge = boost::graph_traits<TGraph>::edge_descriptor;
    const auto Side = static_cast<std::size_t>(Maze.N);
    const TGraph Graph(boost::array<std::size_t, 2>{{Side, Side}});
    // Vertex (x, y) is column x, row y.
    auto Weight = boost::make_function_property_map<TEdge, int>([&](const TEdge& E) {
        // The cost belongs to the cell being entered, so one pair of neighbours may cost 1 in one
        // direction and 0 in the other.
        const auto V = target(E, Graph);
        // The map is indexed by row first, the vertex by column first, hence the swap.
        return Maze.Map[V[1]][V[0]];
    });
    std::vector<int> Distance(num_vertices(Graph));
    const auto Index = get(boost::vertex_index, Graph);
    // Vertices are numbered along the rows: with a side of 3, row 1, column 2 is number 1 * 3 + 2
    // = 5.
    const auto From = vertex(static_cast<std::size_t>(Maze.Start.Row) * Side +
                                 static_cast<std::size_t>(Maze.Start.Col),
                             Graph);
    boost::dijkstra_shortest_paths(Graph, From,
                                   boost::weight_map(Weight).distance_map(
                                       boost::make_iterator_property_map(Distance.begin(), Index)));
    const auto To = vertex(static_cast<std::size_t>(Maze.Finish.Row) * Side +
                               static_cast<std::size_t>(Maze.Finish.Col),
                           Graph);
    return Distance[get(Index, To)];
}

// Checks the message first, then the way cell by cell, and returns at the first fault.
std::string CheckSearch(const TMazeText& Maze, int Limit, const TRecordingGrid& Grid, int Least) {
    if (Grid.Messages.size() != 1) {
        return "expected one message, got " + std::to_string(Grid.Messages.size());
    }
    const std::string& Message = Grid.Messages.front();
    // Beyond the limit the search must say so and paint nothing.
    if (Least > Limit) {
        if (Message != MsgHopeless) {
            return "least walls " + std::to_string(Least) + " > limit, but said: " + Message;
        }
        return Grid.Fills.empty() ? "" : "painted although there is no way within the limit";
    }
    // The number must be the least itself, not just within the limit: with Least 1 and Limit 3, a
    // report of 2 is a fault.
    if (Message != MsgGrenadesSpent + std::to_string(Least)) {
        return "least walls " + std::to_string(Least) + ", but said: " + Message;
    }
    const auto& Way = Grid.Fills;
    // Fills stand in painting order, from finish to start. The size test comes first because
    // front() and back() need a filled vector.
    if (Way.size() < 2 || !(Way.front().Cell == Maze.Finish) || !(Way.back().Cell == Maze.Start)) {
        return "the way must run from the finish to the start";
    }
    int Red = 0;
    std::set<std::pair<int, int>> Seen;
    for (std::size_t I = 0; I < Way.size(); ++I) {
        const TCellPos P = Way[I].Cell;
        if (P.Row < 0 || P.Col < 0 || P.Row >= Maze.N || P.Col >= Maze.N) {
            return "painted outside the maze";
        }
        if (!Seen.insert({P.Row, P.Col}).second) {
            return "the way passes a cell twice";
        }
        const bool Wall =
            Maze.Map[static_cast<std::size_t>(P.Row)][static_cast<std::size_t>(P.Col)] == 1;
        const TColor Expected = Wall ? clPathWall : clPathFree;
        if (!(Way[I].Color == Expected)) {
            return "cell " + std::to_string(P.Row) + "," + std::to_string(P.Col) +
                   " painted in the wrong colour";
        }
        Red += Wall ? 1 : 0;
        if (I > 0) {
            const TCellPos Q = Way[I - 1].Cell;
            // The distances by row and by column add up to 1 for a side neighbour and to 2 for a
            // diagonal one.
            if (std::abs(P.Row - Q.Row) + std::abs(P.Col - Q.Col) != 1) {
                return "a step of the way is not to a neighbour";
            }
        }
    }
    // A connected way with exactly the least walls is accepted, whichever of several equal ways
    // was painted.
    if (Red != Least) {
        return "red cells " + std::to_string(Red) + " but grenades " + std::to_string(Least);
    }
    return "";
}
