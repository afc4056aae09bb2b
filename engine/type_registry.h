// The registry of bundle entry types: each type has an id stored in the bundle files, a size and a reader.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

class SBundle;
struct STypeDescriptor;

// Reads one object of the type from the bundle's current position into object; false when the entry is
// bad (short, inconsistent), in which case the caller frees the object and yields nothing.
using STypeReader = bool (*)(const STypeDescriptor& type, void* object, SBundle& bundle, uint32_t flags);
using STypeWriter = void (*)(const STypeDescriptor& type, const void* object, SBundle& bundle);
// Construct and destroy run in place on the descriptor's size bytes (null for plain values).
using STypeConstruct = void (*)(const STypeDescriptor& type, void* object);
using STypeDestroy = void (*)(const STypeDescriptor& type, void* object);

struct STypeDescriptor {
  int id = 0;
  std::string name;
  int size = 0;
  STypeConstruct construct = nullptr;
  STypeReader reader = nullptr;
  STypeWriter writer = nullptr;
  STypeDestroy destroy = nullptr;
};

// Read flag: only the header of a bitmap entry, no pixels.
constexpr uint32_t kReadHeaderOnly = 16;

class STypeRegistry {
 public:
  STypeRegistry();
  ~STypeRegistry();
  STypeRegistry(const STypeRegistry&) = delete;
  STypeRegistry& operator=(const STypeRegistry&) = delete;

  // A new descriptor with the next id; a null reader reads raw bytes, a null writer writes them.
  const STypeDescriptor* Register(const char* name, int size, STypeConstruct construct, STypeReader reader,
                                  STypeWriter writer, STypeDestroy destroy = nullptr);
  // Appends a descriptor whose id was taken already (see RegisterBundleType).
  const STypeDescriptor* Append(STypeDescriptor* type);
  void RegisterBuiltInTypes();
  // Index of the first descriptor with the same name as type, -1 when none.
  int FindIndexByName(const STypeDescriptor& type) const;
  const STypeDescriptor* FindByName(const char* name) const;
  // The descriptor with that id, null when none.
  const STypeDescriptor* FindById(int id) const;
  size_t Count() const { return types_.size(); }
  const STypeDescriptor* At(size_t i) const { return types_[i]; }

 private:
  std::vector<STypeDescriptor*> types_;
};

extern STypeRegistry* gTypeRegistry;
extern int gNextTypeId;

// The registry, created on first use with the seven built-in value types.
STypeRegistry* GetTypeRegistry();
// Registers a type the way the game's own types are declared: the id is taken from the counter before
// the registry exists, so the first type the game registers gets id 0 and the built-in types 1 to 7.
const STypeDescriptor* RegisterBundleType(const char* name, int size, STypeConstruct construct,
                                          STypeReader reader, STypeWriter writer,
                                          STypeDestroy destroy = nullptr);
// Ends the registry and starts the id counter again (shutdown and tests).
void DestroyTypeRegistry();

bool ReadRawValue(const STypeDescriptor& type, void* object, SBundle& bundle, uint32_t flags);
void WriteRawValue(const STypeDescriptor& type, const void* object, SBundle& bundle);
