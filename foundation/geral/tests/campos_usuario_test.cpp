// test-label: db
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMdiArea>
#include <QPushButton>

#include <QAction>

#include "foundation/geral/abrir_tabela_generica.h"
#include "foundation/geral/cadgen.h"
#include "foundation/geral/campos_usuario.h"
#include "foundation/geral/registro_geral.h"
#include "foundation/ui/form.h"
#include "foundation/geral/mcricam.h"
#include "formulario_cadastro_base.h"

namespace {
const QString kTabelas = "\\ini\\tabelas.ini";
const QString kTabGer = "\\ini\\tabger.ini";

class CamposUsuarioTest : public FormularioCadastroBase {
protected:
  void SetUp() override {
    FormularioCadastroBase::SetUp();
    if (HasFatalFailure()) return;
    Gravar(kTabelas, "cadteste.campos", "cod", "autoinc*");
    Gravar(kTabelas, "cadteste.campos", "nom", "character(40)");
    Gravar(kTabelas, "cadteste.campos", "cid", "character(20)");
    Gravar(kTabelas, "cadteste.campos", "ativo", "integer");
    Gravar(kTabelas, "geral", "conferido", "1");
  }
  int TamanhoColuna(const QString& tabela, const QString& campo) {
    Consulta q;
    q.SetConnection(conexao);
    q.SQL << "select coalesce(character_maximum_length, 0) as n from information_schema.columns"
          << "where table_name = :t and column_name = :c";
    q.SetParam("t", tabela);
    q.SetParam("c", campo);
    q.Open();
    return q.IsEmpty() ? -1 : q.FieldByName("n")->AsInteger();
  }
  static DeclaracaoCampoUsuario Texto(const QString& tabela, const QString& campo, const QString& tamanho) {
    DeclaracaoCampoUsuario d;
    d.tabela = tabela;
    d.campo = campo;
    d.legenda = "Apelido";
    d.tipo = 0;
    d.tamanho = tamanho;
    return d;
  }
  void Declarar(const DeclaracaoCampoUsuario& d) {
    QString t;
    ASSERT_TRUE(DeclararCampoUsuario(d, t));
    ConferirTabelasAlteradas({t});
  }
};
}  // namespace

TEST_F(CamposUsuarioTest, DialogoCriaCampoTexto40EConfereAoFechar) {
  DialogosRoteiro roteiro;
  roteiro.EsperarModal("TmovCriCam", [](QWidget& w) {
    auto& f = static_cast<TmovCriCam&>(w);
    f.eTabCam->setCurrentText("cadteste");
    f.eNomCam->setText("Apelido");
    f.eTexExiCam->setText("Apelido");
    f.eTipCam->setCurrentIndex(0);
    f.eTamCam->setText("40");
    f.bConfirmar->click();
    return f.ModalResult();
  });
  roteiro.EsperarMensagem("deseja inserir outro campo", 2);
  roteiro.EsperarMensagem("Feche outros sistemas", 1);
  TmovCriCam f;
  EXPECT_EQ(f.ShowModal(), int(mrOk));
  EXPECT_EQ(TamanhoColuna("cadteste", "apelido"), 40);
  EXPECT_EQ(Ler(kTabGer, "cadteste.Campos", "apelido"), "character(40)");
  EXPECT_EQ(Ler(kTabelas, "cadteste.DisplayLabel", "apelido"), "Apelido");
  EXPECT_EQ(Ler(kTabelas, "geral", "conferido"), "1");

  // The generic register shows it.
  RegistrarFormulariosGeral();
  QMdiArea area;
  area.show();
  DefinirAreaMdi(&area);
  QAction entrada;
  entrada.setObjectName("micadteste");
  TForm* cad = AbrirTabelaGenerica(&entrada);
  ASSERT_TRUE(cad);
  auto* editor = cad->findChild<QLineEdit*>("apelido");
  ASSERT_TRUE(editor);
  EXPECT_TRUE(editor->isVisibleTo(cad));
  cad->Close();
  DefinirAreaMdi(nullptr);
}

TEST_F(CamposUsuarioTest, TiposGravadosERedeclaracaoMantemChave) {
  const struct {
    int tipo;
    QString palavra;
  } casos[] = {{1, "bytea"}, {2, "date"}, {3, "double precision"}, {4, "integer"}, {5, "integer"}, {6, "time"}};
  for (const auto& c : casos) EXPECT_EQ(PalavraTipoCampo(c.tipo, ""), c.palavra) << c.tipo;
  EXPECT_EQ(PalavraTipoCampo(0, "40"), "character(40)");
  EXPECT_TRUE(PalavraTipoCampo(0, "").isEmpty());
  EXPECT_TRUE(PalavraTipoCampo(0, "0").isEmpty());

  // A key text widened keeps its key mark.
  Gravar(kTabelas, "cadteste.campos", "sig", "character(10)*");
  DeclaracaoCampoUsuario d = Texto("cadteste", "sig", "20");
  d.legenda = "Sigla";
  QString t;
  ASSERT_TRUE(DeclararCampoUsuario(d, t));
  EXPECT_EQ(Ler(kTabelas, "cadteste.campos", "sig"), "character(20)*");
  EXPECT_EQ(Ler(kTabelas, "cadteste.DisplayLabel", "sig"), "Sigla");

  DeclaracaoCampoUsuario s = Texto("cadteste", "pago", "");
  s.tipo = TipoSimNao();
  ASSERT_TRUE(DeclararCampoUsuario(s, t));
  EXPECT_EQ(Ler(kTabGer, "cadteste.DisplayText", "pago"), "0,1|Não,Sim");
}

// A field the table has, declared again through the dialog: a wider text
// is written and the closing check widens the column; a narrower text or
// another kind is refused with the reason, nothing written, and the
// dialog stays open without a word of success.
TEST_F(CamposUsuarioTest, RedeclaracaoAlargaTextoOuRecusaComOMotivo) {
  Declarar(Texto("cadteste", "apelido", "40"));
  ASSERT_EQ(TamanhoColuna("cadteste", "apelido"), 40);
  auto confirmar = [](int tipo, const QString& tamanho) {
    return [tipo, tamanho](QWidget& w) {
      auto& f = static_cast<TmovCriCam&>(w);
      f.eTabCam->setCurrentText("cadteste");
      f.eNomCam->setText("apelido");
      emit f.eNomCam->editingFinished();
      EXPECT_EQ(f.eTipCam->currentIndex(), 0);   // the stored kind and size shown
      EXPECT_EQ(f.eTamCam->text(), "40");
      f.eTipCam->setCurrentIndex(tipo);
      f.eTamCam->setText(tamanho);
      f.bConfirmar->click();
      const int resultado = f.ModalResult();
      if (resultado != mrOk) f.bCancelar->click();
      return resultado == mrOk ? resultado : int(mrCancel);
    };
  };
  const struct {
    const char* nome;
    int tipo;
    QString tamanho, motivo;
  } recusas[] = {
      {"texto mais curto", 0, "30", "só pode ser aumentado"},
      {"outro tipo", 2, "", "não muda o tipo de um campo existente"},
  };
  for (const auto& r : recusas) {
    SCOPED_TRACE(r.nome);
    DialogosRoteiro roteiro;
    roteiro.EsperarModal("TmovCriCam", confirmar(r.tipo, r.tamanho));
    roteiro.EsperarMensagem(r.motivo, 1);
    TmovCriCam f;
    EXPECT_NE(f.ShowModal(), int(mrOk));
    EXPECT_EQ(roteiro.Pendentes(), 0u);
    for (const auto& p : roteiro.Pedidos()) EXPECT_FALSE(p.titulo.contains("Sucesso")) << p.titulo.toStdString();
    EXPECT_EQ(Ler(kTabGer, "cadteste.Campos", "apelido"), "character(40)");
    EXPECT_EQ(Ler(kTabelas, "cadteste.Campos", "apelido"), "character(40)");
    EXPECT_EQ(TamanhoColuna("cadteste", "apelido"), 40);
  }

  DialogosRoteiro roteiro;
  roteiro.EsperarModal("TmovCriCam", confirmar(0, "60"));
  roteiro.EsperarMensagem("Campo Inserido com Sucesso", 2);
  roteiro.EsperarMensagem("Feche outros sistemas", 1);
  TmovCriCam f;
  EXPECT_EQ(f.ShowModal(), int(mrOk));
  EXPECT_EQ(Ler(kTabGer, "cadteste.Campos", "apelido"), "character(60)");
  EXPECT_EQ(Ler(kTabelas, "cadteste.Campos", "apelido"), "character(60)");
  EXPECT_EQ(TamanhoColuna("cadteste", "apelido"), 60);
}

// The code of a known table cannot become a text.
TEST_F(CamposUsuarioTest, ChaveAutomaticaNaoViraTexto) {
  DialogosRoteiro roteiro;
  roteiro.EsperarMensagem("já existe como autoinc", 1);
  QString t;
  EXPECT_FALSE(DeclararCampoUsuario(Texto("cadteste", "cod", "10"), t));
  EXPECT_EQ(Ler(kTabelas, "cadteste.campos", "cod"), "autoinc*");
  EXPECT_TRUE(TPerfil(kTabGer).ReadSections().isEmpty());
}

// A part of the program that needs a field the table already has, wider or
// of another kind, takes it as it is, without a word.
TEST_F(CamposUsuarioTest, CampoDoProgramaJaExistenteFicaComoEsta) {
  DialogosRoteiro roteiro;
  QString t;
  EXPECT_TRUE(DeclararCampoPrograma(Texto("cadteste", "nom", "15"), t));
  DeclaracaoCampoUsuario inteiro = Texto("cadteste", "cid", "");
  inteiro.tipo = 4;
  EXPECT_TRUE(DeclararCampoPrograma(inteiro, t));
  EXPECT_TRUE(roteiro.Pedidos().empty());
  EXPECT_EQ(Ler(kTabelas, "cadteste.campos", "nom"), "character(40)");
  EXPECT_EQ(Ler(kTabelas, "cadteste.campos", "cid"), "character(20)");
}

TEST_F(CamposUsuarioTest, ExclusaoRecusadaComDadosEPermitidaDepoisDeLimpar) {
  Declarar(Texto("cadteste", "apelido", "40"));
  ASSERT_EQ(TamanhoColuna("cadteste", "apelido"), 40);
  conexao->ExecSQL("update cadteste set apelido = 'Aninha' where nom = 'Ana'");
  {
    DialogosRoteiro roteiro;
    roteiro.EsperarMensagem("Existem registros que possuem conteúdo nesse campo", 1);
    EXPECT_FALSE(ExcluirCampoUsuario("cadteste", "apelido"));
  }
  EXPECT_EQ(TamanhoColuna("cadteste", "apelido"), 40);
  EXPECT_EQ(Ler(kTabGer, "cadteste.Campos", "apelido"), "character(40)");
  // Nothing left open or locked: another workstation can write at once.
  auto outra = OutraConexao();
  outra->ExecSQL("update cadteste set apelido = null");
  EXPECT_TRUE(ExcluirCampoUsuario("cadteste", "apelido"));
  EXPECT_EQ(TamanhoColuna("cadteste", "apelido"), -1);
  EXPECT_EQ(Ler(kTabGer, "cadteste.Campos", "apelido"), "<ausente>");
  EXPECT_EQ(Ler(kTabelas, "cadteste.DisplayLabel", "apelido"), "<ausente>");
}

TEST_F(CamposUsuarioTest, ExclusaoDeCampoDoSistemaOuInexistenteRecusada) {
  DialogosRoteiro roteiro;
  roteiro.EsperarMensagem("somente campos criados pelo usuário", 1);
  roteiro.EsperarMensagem("O campo não foi encontrado", 1);
  EXPECT_FALSE(ExcluirCampoUsuario("cadteste", "nom"));
  EXPECT_FALSE(ExcluirCampoUsuario("cadteste", "naoexiste"));
  EXPECT_GE(TamanhoColuna("cadteste", "nom"), 0);
}

TEST_F(CamposUsuarioTest, NomesInvalidosRecusadosComMensagemClara) {
  const struct {
    QString tabela, campo, trecho;
  } casos[] = {
      {"cadteste", "1campo", "deve começar por uma letra"},
      {"cadteste", "meu campo", "deve começar por uma letra"},
      {"cadteste", "ação", "deve começar por uma letra"},
      {"cadteste", "x;drop table cadteste", "deve começar por uma letra"},
      {"cadteste", "select", "palavra reservada"},
      {"cadteste", QString(64, 'a'), "mais de 63 caracteres"},
      {"user", "nome", "palavra reservada"},
      {"cadteste", "", "não foi informado"},
  };
  for (const auto& c : casos) {
    DialogosRoteiro roteiro;
    roteiro.EsperarMensagem(c.trecho, 1);
    QString t;
    EXPECT_FALSE(DeclararCampoUsuario(Texto(c.tabela, c.campo, "10"), t)) << c.campo.toStdString();
  }
  EXPECT_TRUE(TPerfil(kTabGer).ReadSections().isEmpty());
  EXPECT_EQ(Ler(kTabelas, "geral", "conferido"), "1");
  QString t;
  EXPECT_TRUE(DeclararCampoUsuario(Texto("cadteste", QString(63, 'a'), "10"), t));
}

TEST_F(CamposUsuarioTest, SemDireitoMovCriCamNadaMuda) {
  Pg.gCodUsuario.clear();   // nobody logged in: the right is refused
  QString t;
  EXPECT_FALSE(DeclararCampoUsuario(Texto("cadteste", "apelido", "40"), t));
  EXPECT_FALSE(ExcluirCampoUsuario("cadteste", "cid"));
  EXPECT_TRUE(TPerfil(kTabGer).ReadSections().isEmpty());
}

TEST_F(CamposUsuarioTest, NovaTabelaEVariasTabelasConferidasAoFechar) {
  DeclaracaoCampoUsuario nova = Texto("Cortes", "nome", "30");
  nova.legendaTabela = "Cortes";
  QString t1, t2;
  ASSERT_TRUE(DeclararCampoUsuario(nova, t1));
  ASSERT_TRUE(DeclararCampoUsuario(Texto("cadteste", "apelido", "40"), t2));
  EXPECT_EQ(t1, "cortes");
  EXPECT_EQ(Ler(kTabelas, "tabelas", "cortes"), "Cortes|Tipos1");
  EXPECT_EQ(Ler(kTabGer, "cortes.campos", "cod"), "autoinc*");
  EXPECT_EQ(Ler(kTabGer, "cortes.campos", "ativo"), "integer");
  EXPECT_EQ(Ler(kTabGer, "cortes.indices", "nome"), "1");
  ConferirTabelasAlteradas({t1, t2});
  EXPECT_EQ(TamanhoColuna("cortes", "nome"), 30);
  EXPECT_EQ(TamanhoColuna("cortes", "ativo"), 0);
  EXPECT_EQ(TamanhoColuna("cadteste", "apelido"), 40);   // the second table's columns too
}
