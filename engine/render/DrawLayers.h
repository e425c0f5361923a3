#pragma once
// Named draw layers with an order; a layer with a larger order is drawn over a smaller one.
// Orders can change at run time; an unknown name is created with order 0.
#include <string>
#include <unordered_map>

namespace engine {

class DrawLayers {
public:
    int order(const std::string& name);                 // creates unknown names at 0
    void setOrder(const std::string& name, int order);
    bool has(const std::string& name) const { return orders_.count(name) != 0; }
    void reset();                                       // only "Default" at 0
private:
    std::unordered_map<std::string, int> orders_{{"Default", 0}};
};

DrawLayers& drawLayers();

}  // namespace engine
