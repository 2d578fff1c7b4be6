#pragma once
// Field-by-field copies of declared fields between two objects of the same type (Instantiate).
// The source's fields are collected as addresses in declaration order, then the destination's
// fields are visited in the same order and assigned; references are re-pointed through a
// RefRemap, events copy only their persistent listeners.

#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/data/FieldTraits.h"
#include "platform/data/RefRemap.h"

namespace engine {

namespace detail {

/// True when copying T may need more than assignment (it may hold references or events).
template <class T>
constexpr bool NeedsDeepCopy() {
    if constexpr (kIsVector<T>)
        return NeedsDeepCopy<typename T::value_type>();
    else
        return kIsRef<T> || kIsEvent<T> || HasVisitFields<T>;
}

/// Declared here: records and their probe refer to each other.
template <class T>
bool RecordHoldsReferences();

/// Visits a record's field types and notes whether any of them holds a reference or an event.
struct ReferenceProbe {
    /// Set once any visited field holds a reference or an event.
    bool found = false;
    /// Visits a field declared with a setter or check (the extra part is ignored).
    template <class F, class H>
    void operator()(std::string_view name, F& field, H&&) {
        (*this)(name, field);
    }
    /// Visits a field.
    template <class F>
    void operator()(std::string_view, F&) {
        found = found || Holds<F>();
    }
    /// True when a field of type F holds a reference or an event.
    template <class F>
    static bool Holds() {
        if constexpr (kIsVector<F>)
            return Holds<typename F::value_type>();
        else if constexpr (kIsRef<F> || kIsEvent<F>)
            return true;
        else if constexpr (HasVisitFields<F>)
            return RecordHoldsReferences<F>();
        else
            return false;
    }
};

/// True when a plain record type holds references or events anywhere inside (computed once per
/// type on a default-constructed instance); records without them are copied by assignment.
template <class T>
bool RecordHoldsReferences() {
    if constexpr (!std::is_default_constructible_v<T> || !std::is_copy_assignable_v<T>) {
        return true;
    } else {
        static const bool holds = [] {
            T sample{};
            ReferenceProbe probe;
            sample.VisitFields(probe);
            return probe.found;
        }();
        return holds;
    }
}

/// Field addresses in declaration order; most records have few fields, so no allocation then.
class AddressList {
  public:
    /// Appends an address.
    void push_back(const void* p) {
        if (size_ < kInline)
            inline_[size_] = p;
        else
            overflow_.push_back(p);
        ++size_;
    }
    /// Number of addresses.
    std::size_t size() const { return size_; }
    /// The i-th address; i must be below size().
    const void* operator[](std::size_t i) const {
        return i < kInline ? inline_[i] : overflow_[i - kInline];
    }

  private:
    static constexpr std::size_t kInline = 24;
    const void* inline_[kInline];
    std::vector<const void*> overflow_;
    std::size_t size_ = 0;
};

/// Collects the addresses of a record's fields in declaration order.
struct FieldAddressCollector {
    /// The list that receives the addresses; must outlive the visit.
    AddressList* out;
    /// Visits a field declared with a setter or check.
    template <class F, class H>
    void operator()(std::string_view name, F& field, H&&) {
        (*this)(name, field);
    }
    /// Visits a field.
    template <class F>
    void operator()(std::string_view, F& field) {
        out->push_back(&field);
    }
};

/// Copies a record's declared fields, then runs its OnAfterDeserialize when it has one.
template <class T>
void CopyRecordFields(const T& source, T& destination, const RefRemap& remap);

/// Copies one field: events keep persistent listeners, references are re-pointed.
template <class F>
void CopyField(const F& source, F& destination, const RefRemap& remap) {
    if constexpr (kIsEvent<F>) {
        destination.CopyPersistentFrom(source, remap);
    } else if constexpr (kIsRef<F>) {
        destination = RemapRef(source, remap);
    } else if constexpr (kIsVector<F> && NeedsDeepCopy<F>()) {
        if constexpr (HasVisitFields<typename F::value_type>) {
            if (!RecordHoldsReferences<typename F::value_type>()) {
                destination = source;
                return;
            }
        }
        destination.clear();
        destination.resize(source.size());
        for (std::size_t i = 0; i < source.size(); ++i)
            CopyField(source[i], destination[i], remap);
    } else if constexpr (HasVisitFields<F>) {
        if constexpr (std::is_copy_assignable_v<F>) {
            if (!RecordHoldsReferences<F>()) {
                destination = source;
                return;
            }
        }
        CopyRecordFields(source, destination, remap);
    } else {
        destination = source;
    }
}

/// Assigns a record's fields from collected source addresses, in the same order.
struct FieldCopier {
    /// The source's field addresses.
    const AddressList* sources;
    /// How references are re-pointed.
    const RefRemap* remap;
    /// Index of the next source address; fields past the list are left alone.
    std::size_t next = 0;
    /// Visits a field declared with a setter or check.
    template <class F, class H>
    void operator()(std::string_view name, F& field, H&&) {
        (*this)(name, field);
    }
    /// Visits a field.
    template <class F>
    void operator()(std::string_view, F& field) {
        if (next >= sources->size())
            return;
        CopyField(*static_cast<const F*>((*sources)[next++]), field, *remap);
    }
};

template <class T>
void CopyRecordFields(const T& source, T& destination, const RefRemap& remap) {
    AddressList addresses;
    FieldAddressCollector collector{&addresses};
    const_cast<T&>(source).VisitFields(collector);
    FieldCopier copier{&addresses, &remap};
    destination.VisitFields(copier);
    if constexpr (requires { destination.OnAfterDeserialize(); })
        destination.OnAfterDeserialize();
}

}  // namespace detail

/// Copies every declared field of source into destination (same type), re-pointing references.
template <class T>
void CopyDeclaredFields(const T& source, T& destination, const RefRemap& remap) {
    detail::CopyRecordFields(source, destination, remap);
}

}  // namespace engine
