// Named fields that components show to the driver's inspect command and to tests.
#pragma once
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

// Collects "field = value" pairs; numbers in the shortest form that reads back to the same value.
class FieldList {
  public:
    void Field(std::string_view name, int v);
    void Field(std::string_view name, long long v);
    void Field(std::string_view name, float v);
    void Field(std::string_view name, double v);
    void Field(std::string_view name, bool v);
    void Field(std::string_view name, const std::string& v);
    void Field(std::string_view name, const char* v);
    template <class T>
    void Field(std::string_view name, const std::vector<T>& v) {
        std::string s = "[";
        for (size_t i = 0; i < v.size(); ++i) {
            if (i) s += ", ";
            FieldList one;
            one.Field("", v[i]);
            s += one.fields_.back().second;
        }
        Put(name, s + "]");
    }
    void Put(std::string_view name, std::string value);
    const std::vector<std::pair<std::string, std::string>>& fields() const { return fields_; }
    // The value of a field, or nullptr.
    const std::string* Find(std::string_view name) const;

  private:
    std::vector<std::pair<std::string, std::string>> fields_;
};

}  // namespace engine
