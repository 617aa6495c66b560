#pragma once
// "Selecionar Itens para Imprimir Tabela de Preço": the lines of the price
// list, each marked (">" in its first cell) at the start.  The space bar or
// a click with Ctrl toggles the current line's mark, "Desmarcar" clears
// every mark; the caller prints the marked lines on OK and nothing on
// Cancel.
#include <vector>

#include "foundation/ui/form.h"
#include "masterdata/prices/lista_precos.h"

class QPushButton;
class QTableWidget;

class TmovSelTabPre : public TForm {
  Q_OBJECT
public:
  explicit TmovSelTabPre(const std::vector<LinhaListaPrecos>& linhas, QWidget* dono = nullptr);

  QTableWidget* sg;
  QPushButton *bDes, *bOk, *bCan;

  void AlternarMarca(int linha);
  bool Marcada(int linha) const;
  // The marked lines, in order.
  std::vector<LinhaListaPrecos> Marcadas() const;

protected:
  bool eventFilter(QObject* alvo, QEvent* e) override;

private:
  std::vector<LinhaListaPrecos> linhas_;
};
