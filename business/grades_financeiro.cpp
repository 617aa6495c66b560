#include "business/grades_financeiro.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "business/sql_meu.h"
#include "foundation/db/dataset.h"
#include "foundation/ui/dbgrid.h"
#include "foundation/ui/dbgrid_modelo.h"
#include "foundation/ui/form.h"

void AdicionarNomesRateio(TDataSet& rateio) {
  rateio.AdicionarCampoCalculado(QStringLiteral("SeqPlaCon"), TFieldType::ftString, 15);
  rateio.AdicionarCampoCalculado(QStringLiteral("NomPlaCon"), TFieldType::ftString, 30);
  rateio.AdicionarCampoCalculado(QStringLiteral("NomCenCus"), TFieldType::ftString, 40);
  rateio.OnCalcFields = [](TDataSet& ds) {
    const ResultadoPg conta = ExecutarMeu(QStringLiteral("select codseq, placon from placon where cod = $1"),
                                          {ds.FieldByName(QStringLiteral("codplacon"))->AsInteger()});
    const bool achou = conta.Linhas() > 0;
    ds.FieldByName(QStringLiteral("SeqPlaCon"))->SetAsString(achou ? TextoEm(conta, 0, 0).trimmed() : QString());
    ds.FieldByName(QStringLiteral("NomPlaCon"))->SetAsString(achou ? TextoEm(conta, 0, 1).trimmed() : QString());
    const ResultadoPg centro = ExecutarMeu(QStringLiteral("select cencus from cencus where cod = $1"),
                                           {ds.FieldByName(QStringLiteral("codcencus"))->AsInteger()});
    ds.FieldByName(QStringLiteral("NomCenCus"))
        ->SetAsString(centro.Linhas() > 0 ? TextoEm(centro, 0, 0).trimmed() : QString());
  };
}

namespace {
// An instalment without a state is open, as the registers treat it.
QString SituacaoParcelaGrade(const TField* pag) {
  switch (pag->AsInteger()) {
    case 0: return QStringLiteral("Não");
    case 1: return QStringLiteral("Sim");
    case 2: return QStringLiteral("Adi");
    default: return {};
  }
}
}  // namespace

void AdicionarCamposParcela(TDataSet& parcelas, QString (*forma)(int codForPag)) {
  parcelas.AdicionarCampoCalculado(QStringLiteral("VlrLiq"), TFieldType::ftNumeric, 0);
  parcelas.AdicionarCampoCalculado(QStringLiteral("Situacao"), TFieldType::ftString, 3);
  if (forma) parcelas.AdicionarCampoCalculado(QStringLiteral("ForPag"), TFieldType::ftString, 8);
  parcelas.OnCalcFields = [forma](TDataSet& ds) {
    ds.FieldByName(QStringLiteral("VlrLiq"))
        ->SetAsCurrency(ds.FieldByName(QStringLiteral("VlrPag"))->AsCurrency() +
                        ds.FieldByName(QStringLiteral("VlrDif"))->AsCurrency());
    ds.FieldByName(QStringLiteral("Situacao"))->SetAsString(SituacaoParcelaGrade(ds.FieldByName(QStringLiteral("Pag"))));
    if (forma)
      ds.FieldByName(QStringLiteral("ForPag"))->SetAsString(forma(ds.FieldByName(QStringLiteral("CodForPag"))->AsInteger()));
  };
}

bool AvancarEnterGradeParcelas(TDBGrid& grade, TDataSet& parcelas) {
  const QModelIndex atual = grade.currentIndex();
  if (!atual.isValid()) return false;
  const TField* campoAtual = grade.Modelo()->Campo(atual.column());
  if (campoAtual && campoAtual->FieldName().compare(QLatin1String("VlrPag"), Qt::CaseInsensitive) == 0) {
    if (parcelas.Editando()) parcelas.Post();
    return true;
  }
  if (atual.column() + 1 >= grade.model()->columnCount()) return true;
  const QModelIndex proxima = atual.sibling(atual.row(), atual.column() + 1);
  grade.setCurrentIndex(proxima);
  const TField* campo = grade.Modelo()->Campo(proxima.column());
  if (campo && campo->DataType() == TFieldType::ftDate) {
    // Editing the record shows the grid again: the cell is found anew.
    if (!parcelas.Editando()) parcelas.Edit();
    const QModelIndex celula = grade.model()->index(grade.Modelo()->LinhaAtual(), proxima.column());
    grade.setCurrentIndex(celula);
    grade.edit(celula);
    if (auto* editor = grade.viewport()->findChild<QLineEdit*>()) {
      editor->deselect();
      editor->setCursorPosition(0);
    }
  }
  return true;
}

QWidget* CriarPainelAdiantamentos(QWidget* dono, TDataSource* fonte, TDBGrid*& grade) {
  auto* painel = new QWidget(dono);
  painel->setObjectName(QStringLiteral("pAdi"));
  auto* disposicao = new QGridLayout(painel);
  grade = new TDBGrid(painel);
  grade->setObjectName(QStringLiteral("gAdi"));
  grade->SetReadOnly(true);
  grade->SetDataSource(fonte);
  auto* confirmar = new QPushButton(QStringLiteral("&Confirmar"), painel);
  confirmar->setObjectName(QStringLiteral("bConAdi"));
  auto* cancelar = new QPushButton(QStringLiteral("Cancelar"), painel);
  cancelar->setObjectName(QStringLiteral("bCanAdi"));
  QObject::connect(confirmar, &QPushButton::clicked, painel, [painel] { FecharComResultado(*FormularioDe(painel), mrOk); });
  QObject::connect(cancelar, &QPushButton::clicked, painel,
                   [painel] { FecharComResultado(*FormularioDe(painel), mrCancel); });
  disposicao->addWidget(new QLabel(QStringLiteral("Adiantamentos Disponíveis:"), painel), 0, 0, 1, 2);
  disposicao->addWidget(grade, 1, 0, 1, 2);
  disposicao->addWidget(confirmar, 2, 0);
  disposicao->addWidget(cancelar, 2, 1);
  painel->hide();
  return painel;
}
