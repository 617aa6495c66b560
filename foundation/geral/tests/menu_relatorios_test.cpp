// test-label: db
// The report entries of a record form with a report wizard registered (a
// recording one): what each command asks of it, and the table it passes
// when the main data set is a query.
#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "foundation/geral/preparar_formulario.h"
#include "foundation/geral/tests/formulario_cadastro_base.h"
#include "foundation/sessao/sessao.h"
#include "foundation/ui/assistente_relatorios.h"
#include "foundation/ui/datasource.h"
#include "foundation/ui/menu.h"
#include "foundation/ui/menu_principal.h"
#include "foundation/ui/registro.h"

namespace {
QStringList pedidos;

class TAssRel : public TForm, public AssistenteRelatorios {
public:
  explicit TAssRel(QWidget* dono = nullptr) : TForm(dono) {}
  void Imprimir(const QString& pasta, const QString& arquivoIni, int relatorio, const QString& tabela,
                const QString& titulo) override {
    pedidos << QString("Imprimir %1 %2 %3 %4 %5").arg(pasta == PastaSistema).arg(arquivoIni).arg(relatorio).arg(tabela, titulo);
  }
  void Abrir(const QString& pasta, const QString& arquivoIni, const QString& tabela, const QString& titulo) override {
    pedidos << QString("Abrir %1 %2 %3 %4").arg(pasta == PastaSistema).arg(arquivoIni, tabela, titulo);
  }
};

// A report form over a query.
class trelConsulta : public TForm {
public:
  explicit trelConsulta(const QString& sql) {
    setObjectName("relConsulta");
    SetCaption("Relatório");
    auto* q = new Consulta(this);
    q->setObjectName("p");
    q->setTag(1);
    q->SQL << sql;
    auto* dsp = new TDataSource(this);
    dsp->setObjectName("dsp");
    dsp->SetDataSet(q);
    QMenuBar* barra = MenuPrincipal(*this);
    QMenu* relatorios = CriarSubmenu(barra, "relatorios", "&Relatórios");
    avancado = CriarItem(relatorios, "Avanado1", "&Avançado");
    PrepararFormulario(*this);
  }
  QAction* avancado;
};

class MenuRelatoriosTeste : public FormularioCadastroBase {
protected:
  void SetUp() override {
    FormularioCadastroBase::SetUp();
    RegistrarFormulario("TAssRel", [](QWidget* dono) -> TForm* { return new TAssRel(dono); });
    pedidos.clear();
    Gravar("\\ini\\cadTeste.rel", "Ativos", "comentario", "Só os ativos");
    Gravar("\\ini\\cadTeste.rel", "Ativos.Colunas", "x", "1");
    Gravar("\\ini\\cadTeste.rel", "Por cidade", "comentario", "Agrupado");
    Gravar("\\ini\\relConsulta.rel", "Geral", "comentario", "Tudo");
  }
};
}  // namespace

TEST_F(MenuRelatoriosTeste, EntriesComeFromTheFormsReportFile) {
  tcadTeste f;
  EXPECT_EQ(Nomes(f.relatorios), (QStringList{"a0", "a1", "Avanado1", "Opes1"}));
  QAction* porCidade = Componente<QAction>(&f, "a1");
  EXPECT_EQ(porCidade->text(), "Por cidade");
  EXPECT_EQ(Dica(porCidade), "Agrupado");
  EXPECT_TRUE(porCidade->isVisible());
  EXPECT_TRUE(porCidade->isEnabled());
  porCidade->trigger();
  f.Avanado1->trigger();
  EXPECT_EQ(pedidos, (QStringList{"Imprimir 1 cadTeste.rel 1 cadteste Cadastro de Teste",
                                  "Abrir 1 cadTeste.rel cadteste Cadastro de Teste"}));
}

TEST_F(MenuRelatoriosTeste, AQueryPassesItsTableOrDisablesTheReports) {
  {
    trelConsulta f("select nom, cid from cadteste where ativo = 1");
    QAction* geral = Componente<QAction>(&f, "a0");
    ASSERT_NE(geral, nullptr);
    EXPECT_TRUE(geral->isEnabled());
    geral->trigger();
    EXPECT_EQ(pedidos, (QStringList{"Imprimir 1 relConsulta.rel 0 cadteste Relatório"}));
  }
  trelConsulta f("select 1 as cod");
  EXPECT_FALSE(Componente<QAction>(&f, "a0")->isEnabled());
  EXPECT_FALSE(f.avancado->isEnabled());
  f.avancado->trigger();
  EXPECT_EQ(pedidos.size(), 1);
}
