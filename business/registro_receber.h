#pragma once
// The receivables register as the sales forms and the customer order see
// it.  The register itself (class TcadRec) belongs to the receivables,
// above them; a form creates it by class name and talks to it only through
// this interface.  While no registered register implements it, a sale or an
// order with a receivable is neither opened on its receivable nor reversed.
#include <vector>

class RegistroReceber {
public:
  virtual ~RegistroReceber() = default;
  // vPed: the receivables handled are of customer orders (`Ped`), not of
  // sales; the delete then gives the order back.
  virtual void DefinirPedido(bool pedido) = 0;
  // Sets AbrirNoCodigo and runs the show handler without showing the form;
  // the register then stands on that receivable when it exists.
  virtual void Posicionar(int codReceber) = 0;
  // The receivable the register stands on (0: none).
  virtual int ReceberAtual() const = 0;
  // The instalments (`ParRec.Cod`) of the current receivable, opened again.
  virtual std::vector<long long> Parcelas() = 0;
  // The delete action without a sender: the current receivable with its
  // instalments, collection data and allocation rows, under the register's
  // own guards.  A refusal leaves the receivable current.
  virtual void Excluir() = 0;
  // Shows the register modally on the receivable.
  virtual void MostrarModal(int codReceber) = 0;
};

// The register's class name in the form registry.
inline constexpr const char* ClasseRegistroReceber = "TcadRec";
