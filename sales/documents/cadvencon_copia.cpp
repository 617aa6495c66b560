// "Gerar cópia como saída" and "Gerar devolução total do consignado": a new
// movement of the same party made from the current one as a whole, through
// the insert panel with its editors locked.
#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QTableWidget>
#include <vector>

#include "foundation/db/dataset.h"
#include "foundation/mensagem.h"
#include "foundation/relogio.h"
#include "foundation/sessao/sessao.h"
#include "foundation/ui/form.h"
#include "foundation/ui/menu.h"
#include "foundation/ui/paineis.h"
#include "sales/documents/cadvencon.h"
#include "sales/documents/copia_consignado.h"

namespace {

QAction* AcaoCopiaConsignado(QWidget* dono, QMenu* menu, const char* nome, const QString& texto, int tag) {
  auto* a = new QAction(texto, dono);
  a->setObjectName(QLatin1String(nome));
  a->setProperty("Tag", tag);
  menu->addAction(a);
  return a;
}

// The panel's editors locked while a copy uses it, and given back after.
class PainelCopiaTravado {
public:
  explicit PainelCopiaTravado(std::vector<QLineEdit*> editores) : editores_(std::move(editores)) {
    for (QLineEdit* e : editores_) e->setEnabled(false);
  }
  ~PainelCopiaTravado() {
    for (QLineEdit* e : editores_) e->setEnabled(true);
  }

private:
  std::vector<QLineEdit*> editores_;
};

}  // namespace

void tcadVenCon::CriarComandosCopia() {
  Gerarcopiacomosada1 = AcaoCopiaConsignado(this, Movimento1, "Gerarcopiacomosada1",
                                            QStringLiteral("Gerar cópia como saída"), 0);
  Gerardevolucaototal1 = AcaoCopiaConsignado(this, Movimento1, "Gerardevolucaototaldoconsignado1",
                                             QStringLiteral("Gerar devolução total do consignado"), 1);
  AoClicar(Gerarcopiacomosada1, [this] { Gerarcopiacomosada1Click(Gerarcopiacomosada1); });
  AoClicar(Gerardevolucaototal1, [this] { Gerarcopiacomosada1Click(Gerardevolucaototal1); });
}

void tcadVenCon::Gerarcopiacomosada1Click(QObject* sender) {
  if (!p->Active() || !CodigoAtual()) return;
  const bool devolucao = sender && sender->property("Tag").toInt() == 1;
  const QString direcao = Campo("EntSai");
  if (!devolucao && direcao != QLatin1String("E")) {
    ExibirMensagem(QStringLiteral("Não pode gerar movimento!"), QStringLiteral("Este consignado não é de entrada!"), 1, 1);
    return;
  }
  if (devolucao && direcao != QLatin1String("S")) {
    ExibirMensagem(QStringLiteral("Não pode gerar movimento!"),
                   QStringLiteral("Este consignado não é de saída. Só é possível realizar uma devolução total de um "
                                  "consignado de saída!"),
                   1, 1);
    return;
  }
  const PainelCopiaTravado travado({eDatIns, eCodCliIns, eCodVenIns, eEntSaiIns, eCodCatIns});
  eEntSaiIns->setText(devolucao ? QStringLiteral("Entrada") : QStringLiteral("Saída"));
  eDatIns->setText(Relogio::Agora().date().toString(QStringLiteral("dd/MM/yyyy")));
  eCodCliIns->setText(Campo("CodCli"));
  eCodVenIns->setText(Campo("CodVen"));
  eCodCatIns->setText(CategoriaAtual != 0 ? QString::number(CategoriaAtual) : Campo("CodCat"));
  lCliIns->setText(TipCliFor + QStringLiteral(":"));
  if (ExibirPainelModal(pIns, QStringLiteral("Inserir"), QStringLiteral("fIns")) != mrOk || !MotorPronto()) return;
  CopiaMovimentoConsignado c;
  c.CodOrigem = CodigoAtual();
  for (int l = 0; l < sgIte->rowCount(); ++l)
    if (sgIte->item(l, 0)) c.Linhas.push_back(sgIte->item(l, 0)->text().toInt());
  c.Novo.Dat = Relogio::Agora().date();
  c.Novo.CodCli = eCodCliIns->text().trimmed().toInt();
  c.Novo.CodVen = eCodVenIns->text().trimmed().toInt();
  c.Novo.CodCat = eCodCatIns->text().trimmed().toInt();
  c.Novo.EntSai = devolucao ? QStringLiteral("E") : QStringLiteral("S");
  c.Novo.CliFor = VenCon ? QStringLiteral("C") : QStringLiteral("F");
  c.Regra = {c.Novo.EntSai, Direito("SemLim"), LimDiaVenCon, LimPorVenCon, Relogio::Agora().date()};
  motor_->DefinirModo(VenCon);
  const ResultadoCopiaConsignado r = GerarCopiaConsignado(c, motor_->Motor);
  // The engine was read for the copy: the next line entry reads it again.
  motor_->eCodCli->clear();
  if (!r.Cod) {
    ExibirMensagem(QStringLiteral("Não pode gerar o movimento!"), r.Erro, 1, 1);
    return;
  }
  p->Refresh();
  p->Locate(QStringLiteral("cod"), r.Cod);
  Recarregar(0);
  ExibirMensagem(QStringLiteral("Movimento gerado!"), QStringLiteral("Movimento gerado com sucesso!"), 4, 1);
}
