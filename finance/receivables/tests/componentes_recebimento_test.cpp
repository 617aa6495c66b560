// test-label: gui
// The five receipt forms as the program creates them, by class name: each
// named component is there with its kind, its caption (its own text, or the
// text of the label that names it), its read-only state and its tool tip,
// and the controls that take the focus follow one another in the order
// Tab and Enter walk them.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QHeaderView>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <vector>

#include "finance/receivables/tests/banco_formularios_recebimento.h"
#include "foundation/geral/criar_formulario.h"

namespace {

struct ComponenteRecebimento {
  const char* nome;
  const char* classe;
  const char* legenda = "";
  bool somenteLeitura = false;
  const char* dica = "";
};

struct FormularioRecebimento {
  const char* classe;
  const char* titulo;
  // In the order the focus walks them (controls that take no focus, such
  // as panels and labels, anywhere).
  std::vector<ComponenteRecebimento> componentes;
};

constexpr bool kLeitura = true;

const std::vector<FormularioRecebimento>& FormulariosRecebimento() {
  static const std::vector<FormularioRecebimento> formularios = {
      {"TmovRecPar",
       "Assistente de Recebimento v3.2",
       {{"etapa0", "QWidget"},
        {"eDatPgto", "QLineEdit", "Data:"},
        {"sgValPag", "QTableWidget"},
        {"sgChe", "QTableWidget"},
        {"eTot", "QLineEdit", "Total+Juro:", kLeitura},
        {"eTotOri", "QLineEdit", "Total Original:", kLeitura},
        {"eValRec", "QLineEdit", "Receb:", kLeitura},
        {"eValTro", "QLineEdit", "Troco:"},
        {"eCodCC", "QLineEdit", "Conta:"},
        {"bConcluir", "QPushButton", "&Concluir"},
        {"bCancelar", "QPushButton", "Ca&ncelar"},
        {"etapa1", "QWidget"},
        {"cheque", "QRadioButton", "C&heque ou Cartão"},
        {"dinheiro", "QRadioButton", "Apenas Baixar"},
        {"CC", "QRadioButton", "Caixa ou Conta Corrente"},
        {"Descontar", "QRadioButton", "Descontar no Banco"},
        {"etapa2", "QWidget"},
        {"eCodBan", "QLineEdit", "Banco:", kLeitura},
        {"eBan", "QLineEdit", "", kLeitura},
        {"eCodCat", "QLineEdit", "Categoria:", kLeitura},
        {"eCat", "QLineEdit", "", kLeitura},
        {"eAge", "QLineEdit", "Agência:", kLeitura},
        {"eCC", "QLineEdit", "Conta:", kLeitura},
        {"eRaz", "QLineEdit", "Nome:", kLeitura},
        {"etapa3", "QWidget"},
        {"eTotChe", "QLineEdit", "Cheque:", kLeitura},
        {"eCodCc_NTro", "QLineEdit", "Caixa Movimentado:", false, "Caixa a debitar o troco"},
        {"eCCTro", "QLineEdit", "", kLeitura},
        {"eBanTro", "QLineEdit", "", kLeitura},
        {"SpeedButton1", "QPushButton", "E&xcluir"},
        {"SpeedButton2", "QPushButton", "Carregar"},
        {"etapa4", "QWidget"},
        {"eValTot", "QLineEdit", "Total:", kLeitura},
        {"eValDif", "QLineEdit", "Dif:", kLeitura},
        {"Anterior", "QPushButton", "&Anterior"},
        {"Proximo", "QPushButton", "&Próximo"}}},
      {"TmovRecParBak",
       "Recebimento",
       {{"etapa3", "QWidget"},
        {"pCab", "QWidget"},
        {"pMei", "QWidget"},
        {"pFim", "QWidget"},
        {"Panel3", "QWidget"},
        {"eDatPgto", "QLineEdit", "Data Recebimento:"},
        {"sgValPag", "QTableWidget"},
        {"sgChe", "QTableWidget"},
        {"eTot", "QLineEdit", "Total+Juro:", kLeitura},
        {"eTotOri", "QLineEdit", "Total:", kLeitura},
        {"eValRec", "QLineEdit", "Receb:", kLeitura},
        {"eValTro", "QLineEdit", "Troco:"},
        {"eCodCC", "QLineEdit", "Conta:"},
        {"bConcluir", "QPushButton", "&Concluir"},
        {"bCancelar", "QPushButton", "Ca&ncelar"},
        {"lBan", "QLabel"},
        {"lCat", "QLabel"},
        {"lRaz", "QLabel"},
        {"eValRecDin", "QLineEdit", "Valor Dinheiro/Depósito:"},
        {"cbBloSalRec", "QCheckBox", "Bloquear Depósito"},
        {"SpeedButton1", "QPushButton", "E&xcluir"},
        {"bInserir", "QPushButton", "&Inserir"},
        {"SpeedButton2", "QPushButton", "Carregar"},
        {"bDes", "QPushButton", "Descapitalizar"}}},
      {"tmovRecBol",
       "Baixar Boletos",
       {{"eLinDig", "QLineEdit", "Código de barras:"},
        {"cbLei", "QCheckBox", "Leitor"},
        {"eNumBol", "QLineEdit", "Núm. Boletos:"},
        {"eSeqBol", "QLineEdit", "Seq. Boleto:"},
        {"eBolBai", "QLineEdit", "Boleto a Baixar:", kLeitura},
        {"eDatPag", "QLineEdit", "Pagamento:", false, "Vencimento que será colocado no contas a receber"},
        {"eValPag", "QLineEdit", "Vlr Pago:"},
        {"BitBtn1", "QPushButton", "&Confirmar"},
        {"cb", "QListWidget"},
        {"Button1", "QPushButton", "Excluir Selecionado"},
        {"eCodCc", "QLineEdit"},
        {"lCc", "QLabel"},
        {"BitBtn2", "QPushButton", "Depositar"},
        {"bRec", "QPushButton", "Receber"},
        {"bRecibo", "QPushButton", "Recibo"}}},
      {"tmovRecDup",
       "Receber Duplicatas",
       {{"rbConta", "QRadioButton", "Nº Co&nta"},
        {"rbDocumento", "QRadioButton", "Nº &Documento / Cliente"},
        {"eCodCli", "QLineEdit", "Cliente:"},
        {"lCodRec", "QLabel", "Nº Conta"},
        {"eCodRec", "QLineEdit"},
        {"eNumPar", "QLineEdit", "Núm. Parcela:"},
        {"eFan", "QLineEdit", "Cliente:", kLeitura},
        {"eVlrPag", "QLineEdit", "Vlr Parcela:", kLeitura},
        {"eDatVen", "QLineEdit", "Vencimento:", kLeitura},
        {"eValJur", "QLineEdit", "Vlr Juro:", kLeitura},
        {"eValTot", "QLineEdit", "Vlr Total:", kLeitura},
        {"BitBtn1", "QPushButton", "&Confirmar"},
        {"BitBtn2", "QPushButton", "Recib&o"},
        {"bCancelar", "QPushButton", "Cancelar"}}},
      {"TmovRecRap",
       "Receber Contas",
       {{"pCli", "QWidget"},
        {"eCodCli", "QLineEdit", "Cliente:", kLeitura},
        {"eCli", "QLineEdit", "", kLeitura},
        {"eCodCon", "QLineEdit", "Contrato:"},
        {"eDesImo", "QLineEdit", "", kLeitura},
        {"sg", "QTableWidget"},
        {"eTotGer", "QLineEdit", "Total Geral", kLeitura},
        {"eTotSel", "QLineEdit", "Total Selecionado", kLeitura},
        {"bExc", "QPushButton", "Excluir Ultimo Cliente (-)"},
        {"bAdi", "QPushButton", "Adicionar Cliente (+)"},
        {"bRec", "QPushButton", "&Receber"},
        {"bRecibo", "QPushButton", "Reci&bo"},
        {"bCaixa", "QPushButton", "Cai&xa"}}},
  };
  return formularios;
}

// A button's or label's own text; for another control, the text of the
// label whose buddy it is.
QString LegendaRecebimento(QWidget& formulario, QWidget& w) {
  if (auto* b = qobject_cast<QAbstractButton*>(&w)) return b->text();
  if (auto* l = qobject_cast<QLabel*>(&w)) return l->text();
  for (QLabel* l : formulario.findChildren<QLabel*>())
    if (l->buddy() == &w) return l->text();
  return QString();
}

bool TomaFocoRecebimento(const QWidget& w) { return w.focusPolicy() & Qt::TabFocus; }

class ComponentesRecebimento : public BancoFormulariosRecebimento {};

TEST_F(ComponentesRecebimento, CadaFormularioTemSeusComponentesNaOrdemDeTabulacao) {
  for (const FormularioRecebimento& esperado : FormulariosRecebimento()) {
    SCOPED_TRACE(esperado.classe);
    TForm* f = CriarFormulario(QLatin1String(esperado.classe));
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->windowTitle(), QString::fromUtf8(esperado.titulo));
    QStringList ordemEsperada;
    for (const ComponenteRecebimento& c : esperado.componentes) {
      SCOPED_TRACE(c.nome);
      auto* w = f->findChild<QWidget*>(QLatin1String(c.nome));
      ASSERT_NE(w, nullptr);
      EXPECT_STREQ(w->metaObject()->className(), c.classe);
      EXPECT_EQ(LegendaRecebimento(*f, *w), QString::fromUtf8(c.legenda));
      EXPECT_EQ(w->toolTip(), QString::fromUtf8(c.dica));
      if (auto* e = qobject_cast<QLineEdit*>(w)) {
        EXPECT_EQ(e->isReadOnly(), c.somenteLeitura);
      }
      if (TomaFocoRecebimento(*w)) ordemEsperada << QLatin1String(c.nome);
    }
    QStringList ordem;
    for (QWidget* w = f->nextInFocusChain(); w && w != f; w = w->nextInFocusChain())
      if (ordemEsperada.contains(w->objectName()) && TomaFocoRecebimento(*w)) ordem << w->objectName();
    EXPECT_EQ(ordem, ordemEsperada);
    delete f;
  }
}

// The date edits keep their masks.
TEST_F(ComponentesRecebimento, MascarasDasDatasDosFormularios) {
  struct Caso {
    const char* classe;
    const char* edit;
    const char* mascara;
  } casos[] = {{"TmovRecPar", "eDatPgto", "00/00/0000;_"},
               {"TmovRecParBak", "eDatPgto", "99/99/9999;_"},
               {"tmovRecBol", "eDatPag", "99/99/9999;_"}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.classe);
    TForm* f = CriarFormulario(QLatin1String(c.classe));
    ASSERT_NE(f, nullptr);
    auto* e = f->findChild<QLineEdit*>(QLatin1String(c.edit));
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->inputMask(), QLatin1String(c.mascara));
    delete f;
  }
}

// The contract grid's titles, its hidden code column and that its rows are
// picked whole and never typed in.
TEST_F(ComponentesRecebimento, GradeDeContasComTitulosESemEdicao) {
  TForm* f = CriarFormulario(QStringLiteral("TmovRecRap"));
  ASSERT_NE(f, nullptr);
  auto* sg = f->findChild<QTableWidget*>(QStringLiteral("sg"));
  ASSERT_NE(sg, nullptr);
  QStringList titulos;
  for (int c = 0; c < sg->columnCount(); ++c)
    titulos << (sg->horizontalHeaderItem(c) ? sg->horizontalHeaderItem(c)->text() : QString());
  EXPECT_EQ(titulos, (QStringList{"", "", "Cód", "Cliente", "Vencimento", "$ Parcela", "$ Juro", "  $ Total", "Sit"}));
  EXPECT_TRUE(sg->isColumnHidden(1));
  EXPECT_FALSE(sg->isColumnHidden(2));
  EXPECT_EQ(sg->editTriggers(), QAbstractItemView::NoEditTriggers);
  EXPECT_EQ(sg->selectionBehavior(), QAbstractItemView::SelectRows);
  EXPECT_TRUE(sg->verticalHeader()->isHidden());
  delete f;
}

}  // namespace
