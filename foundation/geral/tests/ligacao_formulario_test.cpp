// test-label: db
// The binder of form descriptions (ligacao_teste.ui): a described register
// opens with its edit bound, its label on the edit, its Tag read by the
// per-user state, its navigator on the table and its menu in place; a name
// the form does not have stops the form at creation with a message that
// names it.
#include "foundation/geral/ligacao_formulario.h"

#include <QAction>
#include <QCheckBox>
#include <QLayout>
#include <QMenuBar>
#include <functional>
#include <memory>
#include <stdexcept>

#include "foundation/geral/novonavi.h"
#include "foundation/geral/preparar_formulario.h"
#include "foundation/geral/tests/formulario_cadastro_base.h"
#include "foundation/ui/datasource.h"
#include "foundation/ui/dbedit.h"
#include "foundation/ui/novolabe.h"
#include "ui_ligacao_teste.h"

namespace {
using MudancaDescricao = std::function<void(Ui::tcadLigado&)>;

// The described register over cadteste; mudar changes the description's
// properties before the set-up reads them.
class tcadLigado : public TForm {
public:
  explicit tcadLigado(const MudancaDescricao& mudar) {
    p = new Tabela(this);
    p->setObjectName(QStringLiteral("p"));
    p->SetTableName(QStringLiteral("cadteste"));
    dsp = new TDataSource(this);
    dsp->setObjectName(QStringLiteral("dsp"));
    dsp->SetDataSet(p);
    ui.setupUi(this);
    if (mudar) mudar(ui);
    PrepararFormulario(*this);
  }
  Tabela* p;
  TDataSource* dsp;
  Ui::tcadLigado ui;
};

// The description with its unknown field put right, and one change more.
MudancaDescricao Corrigida(const MudancaDescricao& mais = {}) {
  return [mais](Ui::tcadLigado& ui) {
    ui.eCidade->setProperty("DataField", QStringLiteral("cid"));
    if (mais) mais(ui);
  };
}

class LigacaoFormularioTeste : public FormularioCadastroBase {};

TEST_F(LigacaoFormularioTeste, DescricaoLigadaAbreComCampoRotuloTagENavegador) {
  GravarConfig("cbLembrar", "1", "cadLigado.1");
  tcadLigado f(Corrigida());
  EXPECT_EQ(f.ui.eNom->DataSource(), f.dsp);
  EXPECT_EQ(f.ui.eNom->text(), "Ana");
  EXPECT_EQ(f.ui.eCidade->text(), "Recife");
  EXPECT_EQ(f.ui.lNom->FocusControl(), f.ui.eNom);
  EXPECT_EQ(f.ui.lNom->text(), "Nome:");   // "@AUTO" read through the focus control's field
  EXPECT_TRUE(f.ui.cbLembrar->isChecked());   // Tag 1: the user's saved state
  EXPECT_EQ(f.ui.nav->DataSet(), f.p);
  EXPECT_EQ(f.layout()->menuBar(), f.ui.MainMenu1);   // the form's menu in its frame, above the rest
  EXPECT_EQ(f.ui.Importar1->statusTip(), "Importa os dados");
  LigarPropriedades(f);   // again: nothing changes
  EXPECT_EQ(f.ui.eNom->DataSource(), f.dsp);
}

TEST_F(LigacaoFormularioTeste, NomeDesconhecidoImpedeACriacaoComMensagemClara) {
  const struct {
    const char* caso;
    MudancaDescricao mudar;
    const char* mensagem;
  } casos[] = {
      {"campo que a tabela não tem, como descrito", {},
       "Formulário cadLigado: eCidade.DataField = \"cidade\": o conjunto de dados p não tem esse campo"},
      {"fonte de dados inexistente",
       Corrigida([](Ui::tcadLigado& ui) { ui.eNom->setProperty("DataSource", QStringLiteral("dsNada")); }),
       "eNom.DataSource = \"dsNada\": não há componente com esse nome"},
      {"conjunto de dados no lugar da fonte",
       Corrigida([](Ui::tcadLigado& ui) { ui.eNom->setProperty("DataSource", QStringLiteral("p")); }),
       "eNom.DataSource = \"p\": o componente não serve a essa propriedade"},
      {"controle de foco inexistente",
       Corrigida([](Ui::tcadLigado& ui) { ui.lNom->setProperty("FocusControl", QStringLiteral("eNada")); }),
       "lNom.FocusControl = \"eNada\": não há componente com esse nome"},
      {"campo sem fonte de dados",
       Corrigida([](Ui::tcadLigado& ui) { ui.cbLembrar->setProperty("DataField", QStringLiteral("ativo")); }),
       "cbLembrar.DataField = \"ativo\": falta a propriedade DataSource"},
      {"fonte num controle que não é de dados",
       Corrigida([](Ui::tcadLigado& ui) { ui.cbLembrar->setProperty("DataSource", QStringLiteral("dsp")); }),
       "cbLembrar.DataSource = \"dsp\": o componente não é ligado a dados"},
      {"conjunto de dados fora do navegador",
       Corrigida([](Ui::tcadLigado& ui) { ui.eNom->setProperty("DataSet", QStringLiteral("p")); }),
       "eNom.DataSet = \"p\": só o navegador o tem"},
  };
  for (const auto& c : casos) {
    std::unique_ptr<tcadLigado> f;
    try {
      f = std::make_unique<tcadLigado>(c.mudar);
      ADD_FAILURE() << c.caso << ": o formulário abriu";
    } catch (const std::logic_error& e) {
      EXPECT_TRUE(QString::fromUtf8(e.what()).contains(QString::fromUtf8(c.mensagem))) << c.caso << ": " << e.what();
    }
  }
}
}  // namespace
