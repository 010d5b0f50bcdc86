/*
 * Describes the fields of Material and the names of its enums, and implements copying and the
 * free-form properties. Copy goes through the same description, so a member needs its line in
 * Describe to be carried over.
 */
#include "engine/render/material.h"

namespace Engine {

void Describe(EnumDescription<Mapping>& mappings) {
    // The names pair with the enumerators by position, so both lists must keep the same order;
    // this holds for the two enums below as well.
    mappings.Values({"Mesh", "Faces", "World"});
}

void Describe(EnumDescription<Blend>& blends) {
    blends.Values({"Opaque", "Alpha", "Additive", "Premultiplied"});
}

void Describe(EnumDescription<DepthTest>& tests) {
    tests.Values({"Nearer", "Always", "Farther"});
}

void Material::Describe(Description<Material>& type) {
    type.Field("color", &Material::color);
    type.Field("texture", &Material::texture);
    type.Field("textureOffset", &Material::textureOffset);
    type.Field("textureScale", &Material::textureScale);
    type.Field("mapping", &Material::mapping);
    type.Field("gloss", &Material::gloss).Range(0, 2);
    type.Field("rim", &Material::rim).Range(0, 2);
    type.Field("glow", &Material::glow).Range(0, 1);
    type.Field("fog", &Material::fog).Range(0, 1);
    type.Field("blend", &Material::blend);
    type.Field("depthTest", &Material::depthTest);
    type.Field("properties", &Material::properties);
}

std::unique_ptr<Material> Material::Copy() const {
    auto copy = Create<Material>();
    TypeOf<Material>().CopyFields(copy.get(), this, {});
    // The name is not among the described fields, so it is passed on separately.
    copy->SetName(Name());
    return copy;
}

float Material::Property(std::string_view name) const {
    const auto found = properties.find(name);
    return found == properties.end() ? 0 : found->second;
}

void Material::SetProperty(std::string_view name, float value) {
    // The map compares with string_view directly, so a std::string is made only when the name is
    // new.
    const auto found = properties.find(name);
    (found == properties.end() ? properties[std::string(name)] : found->second) = value;
}

}  // namespace Engine
