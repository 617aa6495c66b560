// The order's details: the panel under the header (installation option
// ExibirDetalhesOrdemProducao) and "Inserir Detalhes Ordem de Produção".
#include <QAction>
#include <QBoxLayout>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScrollArea>

#include "foundation/sessao/instalacao.h"
#include "foundation/ui/datasource.h"
#include "foundation/ui/form.h"
#include "foundation/ui/paineis.h"
#include "production/orders/transfers/cadtrapro.h"
#include "production/orders/transfers/transferencias.h"

namespace {

QLabel* Rotulado(QFormLayout* forma, const QString& legenda, QWidget* campo) {
  auto* rotulo = new QLabel(legenda);
  rotulo->setBuddy(campo);
  forma->addRow(rotulo, campo);
  return rotulo;
}

}  // namespace

void tcadTraPro::MontarDetalhes() {
  InserirDetalhes1 = Movimento1->addAction(QStringLiteral("Inserir Detalhes Ordem de Produção"));
  InserirDetalhes1->setObjectName(QStringLiteral("InserirDetalhesOrdemProducao1"));
  connect(InserirDetalhes1, &QAction::triggered, this, [this] { InserirDetalhesClick(); });

  // What the order's details row holds, read-only under the header.
  pDetOrdPro = new QFrame(this);
  pDetOrdPro->setObjectName(QStringLiteral("pDetOrdPro"));
  auto* mostra = new QFormLayout(pDetOrdPro);
  lDatPreTer = new QLabel(pDetOrdPro), lNumPecPil = new QLabel(pDetOrdPro), lObsDet = new QLabel(pDetOrdPro);
  lObsDet->setWordWrap(true);
  Rotulado(mostra, QStringLiteral("Prev. Término:"), lDatPreTer);
  Rotulado(mostra, QStringLiteral("Peça Piloto:"), lNumPecPil);
  Rotulado(mostra, QStringLiteral("Obs:"), lObsDet);
  if (auto* caixa = qobject_cast<QBoxLayout*>(sbDad->parentWidget()->layout()))
    caixa->insertWidget(caixa->indexOf(sbDad) + 1, pDetOrdPro);
  pDetOrdPro->setVisible(OpcaoInstalacaoLigada(QStringLiteral("ExibirDetalhesOrdemProducao")));
  connect(dsp, &TDataSource::registroMudou, this, [this] { MostrarDetalhes(); });

  // The panel that edits them.
  pEdiDet = new QFrame(this);
  pEdiDet->setObjectName(QStringLiteral("pEdiDet"));
  pEdiDet->hide();
  auto* forma = new QFormLayout(pEdiDet);
  eDatPreTer = new QLineEdit(pEdiDet), eNumPecPil = new QLineEdit(pEdiDet), eObsDet = new QLineEdit(pEdiDet);
  eDatPreTer->setObjectName(QStringLiteral("eDatPreTer"));
  eNumPecPil->setObjectName(QStringLiteral("eNumPecPil"));
  eObsDet->setObjectName(QStringLiteral("eObsDet"));
  eDatPreTer->setInputMask(QStringLiteral("99/99/9999;_"));
  eNumPecPil->setMaxLength(20);
  eObsDet->setMaxLength(90);
  eObsDet->setMinimumWidth(eObsDet->fontMetrics().averageCharWidth() * 60);
  Rotulado(forma, QStringLiteral("Prev. &Término:"), eDatPreTer);
  Rotulado(forma, QStringLiteral("Peça &Piloto:"), eNumPecPil);
  Rotulado(forma, QStringLiteral("O&bs:"), eObsDet);
  auto* botoes = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, pEdiDet);
  forma->addRow(botoes);
  LigarBotoesPainel(botoes->button(QDialogButtonBox::Ok), botoes->button(QDialogButtonBox::Cancel));
  MostrarDetalhes();
}

void tcadTraPro::MostrarDetalhes() {
  if (!pDetOrdPro || pDetOrdPro->isHidden()) return;
  const int ordem = CampoInteiro("CodPedPro");
  const auto d = ordem ? LerDetalhesOrdem(ordem) : std::nullopt;
  lDatPreTer->setText(d && d->datPreTer.isValid() ? d->datPreTer.toString(QStringLiteral("dd/MM/yyyy")) : QString());
  lNumPecPil->setText(d ? d->numPecPil.trimmed() : QString());
  lObsDet->setText(d ? d->obs.trimmed() : QString());
}

void tcadTraPro::InserirDetalhesClick() {
  const int ordem = CampoInteiro("CodPedPro");
  if (!CodigoAtual() || !ordem) return;
  const DetalhesOrdem atual = LerDetalhesOrdem(ordem).value_or(DetalhesOrdem{});
  eDatPreTer->setText(atual.datPreTer.isValid() ? atual.datPreTer.toString(QStringLiteral("dd/MM/yyyy")) : QString());
  eNumPecPil->setText(atual.numPecPil.trimmed());
  eObsDet->setText(atual.obs.trimmed());
  if (ExibirPainelModal(pEdiDet, QStringLiteral("Detalhes da Ordem de Produção"), QStringLiteral("fDetOrdPro")) != mrOk)
    return;
  // A date that is not one is stored empty.
  const QDate data = QDate::fromString(eDatPreTer->text(), QStringLiteral("dd/MM/yyyy"));
  GravarDetalhesOrdem(ordem, DetalhesOrdem{data, eNumPecPil->text(), eObsDet->text()});
  MostrarDetalhes();
}
