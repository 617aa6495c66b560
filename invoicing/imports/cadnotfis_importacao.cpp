// The sale imports' place on the nota fiscal form: their menu items, the
// import dialogs' own edits and buttons, and the seam through which every
// import hands its answer file to the invoice builder.
#include <QAction>
#include <QBoxLayout>
#include <QComboBox>
#include <QFormLayout>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>

#include "foundation/db/dataset.h"

#include "invoicing/form/cadnotfis.h"
#include "invoicing/form/paineis_nota.h"
#include "invoicing/imports/nota_importada.h"

namespace {
FormNotaFiscal::ConstrutorNotaResposta& ConstrutorNotaRespostaAtual() {
  static FormNotaFiscal::ConstrutorNotaResposta construtor;
  return construtor;
}

QLineEdit* EditDialogoImportacao(QWidget* painel, QFormLayout* linhas, const char* nome, const QString& legenda,
                                 const QString& mascara) {
  auto* e = new QLineEdit(painel);
  e->setObjectName(QLatin1String(nome));
  if (!mascara.isEmpty()) e->setInputMask(mascara);
  linhas->addRow(legenda, e);
  return e;
}

}  // namespace

FormNotaFiscal::ConstrutorNotaResposta FormNotaFiscal::InstalarConstrutorNotaResposta(ConstrutorNotaResposta construtor) {
  ConstrutorNotaResposta anterior = std::move(ConstrutorNotaRespostaAtual());
  ConstrutorNotaRespostaAtual() = std::move(construtor);
  return anterior;
}

int FormNotaFiscal::ConstruirNotaResposta(const QString& gDirTabImp, const QString& CodPed, const QString& CodCFO,
                                          const QString& NatOpe, const QString& DatSai, const QString& HorSai) {
  const ConstrutorNotaResposta construtor = ConstrutorNotaRespostaAtual();
  return construtor ? construtor(*this, gDirTabImp, CodPed, CodCFO, NatOpe, DatSai, HorSai)
                    : ImportarVendaTxt(gDirTabImp, CodPed, CodCFO, NatOpe, DatSai, HorSai);
}

bool MostrarNotaImportada(FormNotaFiscal& f, int c) {
  f.p->Refresh();
  f.p->Last();
  return c > 0;
}

void FormNotaFiscal::AlternarLegendaImportaTS(QAction* item) {
  if (item->isEnabled()) {
    item->setEnabled(false);
    item->setText(QStringLiteral("Importa TS (Importando...)"));
  } else {
    item->setEnabled(true);
    item->setText(QStringLiteral("Importa TS"));
  }
}

void FormNotaFiscal::LigarComandosImportacao() {
  auto* movimento = findChild<QMenu*>(QStringLiteral("Movimento1"));
  ImportaVendaTS1 = new QAction(QStringLiteral("Importa TS"), movimento);
  ImportaVendaTS1->setObjectName(QStringLiteral("ImportaVendaTS1"));
  ImportarVendaFTP1 = new QAction(QStringLiteral("Importar Venda FTP"), movimento);
  ImportarVendaFTP1->setObjectName(QStringLiteral("ImportarVendaFTP1"));
  movimento->insertActions(ImportadosistemaDOS1, {ImportaVendaTS1, ImportarVendaFTP1});
  connect(ImportaVendaTS1, &QAction::triggered, this, [this] { ImportaVendaTS1Click(); });
  connect(ImportarVendaFTP1, &QAction::triggered, this, [this] { ImportarVendaFTP1Click(); });
  connect(ImportadosistemaDOS1, &QAction::triggered, this, [this] { ImportaDOS1Click(); });
  CriarCamposImportacao();
  LigarImportacaoXml();
}

// The edits both import dialogs add to their panels: the departure date and
// time and the movement code (hidden until a command shows it), and the
// dialog buttons.
void FormNotaFiscal::CriarCamposImportacao() {
  auto* fat = new QFormLayout;
  eDatSaiImp = EditDialogoImportacao(pFat, fat, "eDatSaiImp", QStringLiteral("Saída:"), QStringLiteral("99/99/9999"));
  eHorSaiImp = EditDialogoImportacao(pFat, fat, "eHorSaiImp", QStringLiteral("Hora:"), QStringLiteral("99:99"));
  eCodPedSai = new QLineEdit(pFat);
  eCodPedSai->setObjectName(QStringLiteral("eCodPedSai"));
  lCodPedSai = new QLabel(QStringLiteral("Código:"), pFat);
  lCodPedSai->setObjectName(QStringLiteral("lCodPedSai"));
  fat->addRow(lCodPedSai, eCodPedSai);
  eCodPedSai->setVisible(false);
  lCodPedSai->setVisible(false);
  auto* fatColuna = new QVBoxLayout;
  fatColuna->addLayout(fat);
  AdicionarBotoesPainelNota(pFat, fatColuna);
  static_cast<QBoxLayout*>(pFat->layout())->addLayout(fatColuna);

  auto* dos = static_cast<QFormLayout*>(pImpSisDos->layout());
  eHorSai2 = EditDialogoImportacao(pImpSisDos, dos, "eHorSai2", QStringLiteral("Hora:"), QStringLiteral("99:99"));
  eCodPedSai2 = EditDialogoImportacao(pImpSisDos, dos, "eCodPedSai2", QStringLiteral("Código:"), QString());
  cbTipMovImpDos = new QComboBox(pImpSisDos);
  cbTipMovImpDos->setObjectName(QStringLiteral("cbTipMovImpDos"));
  cbTipMovImpDos->addItems({QStringLiteral("Venda"), QStringLiteral("Entrada por transf."),
                            QStringLiteral("Saída por transf."), QStringLiteral("Saída de consignado")});
  dos->addRow(QStringLiteral("Tipo Mov.:"), cbTipMovImpDos);
  auto* botoes = new QVBoxLayout;
  AdicionarBotoesPainelNota(pImpSisDos, botoes);
  dos->addRow(botoes);
}
