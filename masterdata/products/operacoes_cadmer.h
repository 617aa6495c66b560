#pragma once
// Operations of the product register kept in files of their own (the stock
// recount, purchases, photos, the table exchange...): each is registered
// under its menu item's name, and the item shows only once registered.
#include <QString>
#include <functional>

class tcadMer;

using OperacaoCadMer = std::function<void(tcadMer&)>;
// Whether the item shows on this register (a form of another subsystem
// registered, an installation option); none: always.
using DisponivelCadMer = std::function<bool(const tcadMer&)>;

void RegistrarOperacaoCadMer(const QString& item, OperacaoCadMer operacao, DisponivelCadMer disponivel = {});
void RemoverOperacaoCadMer(const QString& item);
// The operation of a menu item; empty when none is registered.
OperacaoCadMer OperacaoCadMerRegistrada(const QString& item);
// The item's operation when it is registered and available on the form.
OperacaoCadMer OperacaoCadMerDisponivel(const QString& item, const tcadMer& form);
