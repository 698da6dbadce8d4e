// What the generated form classes of the pages and the pages' units share
// (tools/pagegen writes a header <folder>/forms/TXxx.h per form resource).
//
// A page unit derives the page class from its generated form class, overrides
// the handlers that the resource names, and ends with MORVANE_PAGE:
//   #include "program/shell/pages/forms/TWelcome06b.h"
//   class TWelcome06b final : public TWelcome06bForm {
//    public:
//     using TWelcome06bForm::TWelcome06bForm;
//     void FormShow(TObject* Sender) override;
//   };
//   MORVANE_PAGE(TWelcome06b)
#pragma once

#include <type_traits>

#include "platform/vcl/streaming.h"
#include "program/shell/dispatch.h"

// The function type of an event's handlers: void(TObject* Sender) for a
// TNotifyEvent. Handlers are declared with it, so that they take exactly the
// parameters of the event the resource gives them to.
template <class E>
struct TEventSignature;

template <class Sig>
struct TEventSignature<TEvent<Sig>> {
  using type = Sig;
};

template <class E>
using THandlerOf = typename TEventSignature<E>::type;

// Defines the page's factory, MorvanePageNew_<T>, which the generated
// registration function registers under the class name.
#define MORVANE_PAGE(T) \
  TChildForm* MorvanePageNew_##T(TComponent* owner) { return Create<T>(owner); }
