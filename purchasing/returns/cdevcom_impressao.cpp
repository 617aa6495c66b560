// The return's printout: printing blocks the return first, then the items
// pivoted by size go out on the user's layout \ini\ImpDevCom.ini.
#include <QAction>
#include <QTableWidget>
#include <QTimer>
#include <QVariant>
#include <memory>

#include "foundation/db/dataset.h"
#include "foundation/geral/tratarexcecao.h"
#include "foundation/ini/ini.h"
#include "foundation/sessao/sessao.h"
#include "purchasing/returns/cdevcom.h"
#include "reports/engine/rsof1.h"
#include "sales/documents/impressao_troca.h"
#include "sales/documents/membro_documento.h"

namespace {
// The menu timer stays off while the report is made, whatever happens.
class RelogioParadoDevCom {
public:
  explicit RelogioParadoDevCom(QTimer* t) : t_(t) { t_->stop(); }
  ~RelogioParadoDevCom() { t_->start(); }

private:
  QTimer* t_;
};

// "0" (the default) merges the colours of a reference on one line per unit
// value; any other value keeps each colour on a line of its own.
int ColunaCorDevCom() {
  const QString agrupar = TIni(QStringLiteral("\\ini\\config.ini"))
                              .ReadString(QStringLiteral("Geral"), QStringLiteral("ImpPedSaiAgrPad"), QStringLiteral("0"));
  return agrupar.trimmed() == QLatin1String("0") ? 3 : 16;
}
}  // namespace

void tcadDevCom::OrcSofClick(QObject* sender) {
  if (!p->Active() || p->IsEmpty() || p->State() == TDataSetState::dsInsert) return;
  if (p->FieldByName(QStringLiteral("Blo"))->AsInteger() != 1) {
    // The edit passes the guard: a return linked to a sale is told so and
    // prints nothing.
    try {
      p->Edit();
    } catch (const std::exception&) {
      TratarExcecao(std::current_exception());
      return;
    }
    p->FieldByName(QStringLiteral("Blo"))->SetAsInteger(1);
    p->Post();
  }
  VisualizaRelatorio = sender && sender->property("Tag").toInt() == 1;
  auto motor = std::make_unique<tRelSof1>();
  tRelSof1* m = motor.get();
  m->Arquivo = PastaSistema + QStringLiteral("\\ini\\ImpDevCom.ini");
  m->Carregar();
  RelogioParadoDevCom parado(Timer1);
  DadosImpressaoTroca dados{p, sgIte, sgTot, sgTem};
  dados.colunaCor = ColunaCorDevCom();
  // The return's items keep their whole unit values in itedevco.val.
  static const MembroDocumento itensDevolucao = [] {
    MembroDocumento m;
    m.Itens = QStringLiteral("itedevco");
    m.CustoItem.clear();
    return m;
  }();
  dados.membro = &itensDevolucao;
  m->Proc = [this, m, dados] { ImprimirTrocaDevolucao(*m, dados, VisualizaRelatorio); };
  if (VisualizaRelatorio) {
    m->Proc();
    m->ShowModal();
  } else {
    m->bImpClick();
  }
}
