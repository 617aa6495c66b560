// test-label: db
// The state revenue's file written from "Faturamento > Sintegra" as a user
// reaches it: the company data that must be there, the folder choice and
// its cancel, the registers of a month checked by the independent reader
// and against the recorded file, and the preprinted-note printing that the
// invoice forms ask of the form.
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTemporaryFile>

#include "business/quadro.h"
#include "foundation/geral/criar_formulario.h"
#include "fiscal/registro.h"
#include "fiscal/sintegra/relnota.h"
#include "foundation/ini/ini.h"
#include "foundation/relogio.h"
#include "foundation/sessao/sessao.h"
#include "foundation/ui/registro.h"
#include "shell/catalogo_permissoes.h"
#include "shell/cadusu_direitos.h"
#include "shell/chaves_permissao.h"
#include "foundation/geral/permissoes.h"
#include "shell/menu_principal.h"
#include "shell/tests/janela_despachante.h"
#include "testsupport/banco_teste.h"
#include "testsupport/dialogos_roteiro.h"
#include "testsupport/email_fiscal_falso.h"
#include "testsupport/menu_teste.h"
#include "testsupport/modelo_sem_producao.h"
#include "testsupport/pasta_teste.h"
#include "testsupport/saida_gravada.h"

namespace {

const char kTituloPasta[] = "Escolha uma Pasta para Salvar Sintegra";

namespace falso {
// The fiscal e-mail form: what the file's form handed it.
class TformEnvEmailNFE : public TForm {
  Q_OBJECT
public:
  explicit TformEnvEmailNFE(QWidget* dono) : TForm(dono) { MontarEmailFiscalFalso(*this, {"tsEnvSim", "tsEnvCon", "tsEnvAne"}); }
};
}  // namespace falso


// The independent reader's faults; empty when the file is sound.
QString FaltasSintegra(const QByteArray& texto) {
  QTemporaryFile arquivo;
  if (!arquivo.open() || arquivo.write(texto) != texto.size() || !arquivo.flush())
    return QStringLiteral("arquivo temporário não gravado");
  QProcess p;
  p.start(QStringLiteral("/usr/bin/python3"),
          {PastaTeste::Fontes() + QStringLiteral("/fiscal/tests/oracles/sintegra_conferir.py"), arquivo.fileName()});
  if (!p.waitForFinished(60000)) return QStringLiteral("o conferidor não terminou");
  const QString faltas = QString::fromUtf8(p.readAllStandardOutput() + p.readAllStandardError());
  if (p.exitCode() != 0 && faltas.isEmpty()) return QStringLiteral("o conferidor falhou");
  return faltas;
}

// January 2025 of a company in Curitiba; what each note is for stands beside it.
const char kMesSintegra[] = R"SQL(
insert into secmer (cod, secmer, tip) values (1, 'Revenda', 0);
insert into mercador (cod, codbar, mer, ncm, uni, estfis, codsecmer) values
  (10, '7890000000010', 'Parafuso Sextavado', '7318.15.00', 'UN', 100, 1),
  (20, '7890000000020', 'Porca Média', '7318.16.00', '', 0, 1),
  (30, '7890000000030', 'Arruela Lisa', '7318.22.00', 'PC', 40, 1);
-- a sale to a person: three items of one CFOP at 18 % and freight, insurance, other and a discount
insert into notfis (c, cod, proter, clifor, mod, ser, ent, codcli, razsoc, cgc, insest, uf, datemi, cfop, can,
  valbru, valliq, valfre, valseg, valout, valcom, valdes, sitfre)
  values (1, 100, 'P', 'C', '55', 'U', 0, 5, 'José Açougueiro', '123.456.789-09', '', 'PR', '2025-01-10', '5102', 0,
          60, 73, 10, 2.5, 1, 0, 0.5, 0);
insert into itenotfi (cod, cnotfis, codmer, codbar, qua, valven, valdes, cfo, codtriicm, codorimer) values
  (1, 1, 10, '7890000000010', 2, 10, 0, '5102', 0, 0),
  (2, 1, 20, '7890000000020', 1, 20, 0, '5102', 0, 0),
  (3, 1, 10, '7890000000010', 1, 20, 0, '5102', 0, 0);
insert into impnf (coditenotfis, codimp, codsittri, ali, bascal, valimp) values
  (1, 1, 0, 18, 20, 3.6), (2, 1, 0, 18, 20, 3.6), (3, 1, 0, 18, 20, 3.6);
-- a sale to a company at two rates
insert into notfis (c, cod, proter, clifor, mod, ser, ent, codcli, razsoc, cgc, insest, uf, datemi, cfop, can,
  valbru, valliq)
  values (2, 101, 'P', 'C', '55', '1', 0, 6, 'Loja Paraná Ltda', '11.222.333/0001-81', '90.123.456-78', 'PR',
          '2025-01-12', '5102', 0, 30, 30);
insert into itenotfi (cod, cnotfis, codmer, codbar, qua, valven, valdes, cfo, codtriicm, codorimer) values
  (4, 2, 10, '7890000000010', 1, 10, 0, '5102', 0, 0),
  (5, 2, 20, '7890000000020', 1, 20, 0, '5102', 0, 0);
insert into impnf (coditenotfis, codimp, codsittri, ali, bascal, valimp) values (4, 1, 0, 18, 10, 1.8), (5, 1, 0, 12, 20, 2.4);
-- a cancelled sale of two CFOPs
insert into notfis (c, cod, proter, clifor, mod, ser, ent, codcli, razsoc, cgc, insest, uf, datemi, cfop, can,
  valbru, valliq)
  values (3, 102, 'P', 'C', '55', '1', 0, 6, 'Loja Paraná Ltda', '11.222.333/0001-81', '90.123.456-78', 'PR',
          '2025-01-13', '5102', 1, 30, 30);
insert into itenotfi (cod, cnotfis, codmer, codbar, qua, valven, valdes, cfo, codtriicm, codorimer) values
  (6, 3, 10, '7890000000010', 1, 10, 0, '5102', 0, 0),
  (7, 3, 20, '7890000000020', 1, 20, 0, '6102', 0, 0);
insert into impnf (coditenotfis, codimp, codsittri, ali, bascal, valimp) values (6, 1, 0, 18, 10, 1.8), (7, 1, 0, 12, 20, 2.4);
-- two suppliers' notes with one number
insert into notfis (c, cod, proter, clifor, mod, ser, ent, codcli, razsoc, cgc, insest, uf, datemi, cfop, can,
  valbru, valliq)
  values (4, 500, 'T', 'F', '55', '1', 1, 7, 'Fornecedor Um', '44.555.666/0001-81', '1234567890', 'SP',
          '2025-01-15', '2102', 0, 50, 50),
         (5, 500, 'T', 'F', '55', '1', 1, 8, 'Fornecedor Dois', '55.666.777/0001-00', '', 'PR',
          '2025-01-16', '1102', 0, 40, 40);
insert into itenotfi (cod, cnotfis, codmer, codbar, qua, valven, valdes, cfo, codtriicm, codorimer) values
  (8, 4, 30, '7890000000030', 10, 5, 0, '2102', 0, 0),
  (9, 5, 30, '7890000000030', 8, 5, 0, '1102', 0, 0);
insert into impnf (coditenotfis, codimp, codsittri, ali, bascal, valimp) values (8, 1, 0, 12, 50, 6), (9, 1, 0, 12, 40, 4.8);
-- a transport document without freight
insert into notfis (c, cod, proter, clifor, mod, ser, ent, codcli, razsoc, cgc, insest, uf, datemi, cfop, can,
  valbru, valliq, sitfre)
  values (6, 900, 'T', 'F', '57', '1', 1, 9, 'Transportes Ltda', '66.777.888/0001-99', '', 'PR', '2025-01-20', '1352', 0,
          120, 120, 9);
insert into itenotfi (cod, cnotfis, codmer, codbar, qua, valven, valdes, cfo, codtriicm, codorimer) values
  (10, 6, 10, '', 1, 120, 0, '1352', 0, 0);
insert into impnf (coditenotfis, codimp, codsittri, ali, bascal, valimp) values (10, 1, 0, 12, 120, 14.4);
-- a purchase of 2024 prices the stock of 31/12/2024
insert into notfis (c, cod, proter, clifor, mod, ser, ent, codcli, razsoc, cgc, uf, datemi, cfop, can, valbru, valliq)
  values (7, 400, 'T', 'F', '55', '1', 1, 7, 'Fornecedor Um', '44.555.666/0001-81', 'SP', '2024-06-10', '2102', 0, 60, 60);
insert into itenotfi (cod, cnotfis, codmer, codbar, qua, valven, valdes, cfo, codtriicm, codorimer) values
  (11, 7, 10, '7890000000010', 10, 6, 0, '2102', 0, 0)
)SQL";

class SintegraForm : public BancoTeste, public JanelaDespachante {
protected:
  void SetUp() override {
    BancoTeste::SetUp();
    if (HasFatalFailure()) return;
    if (!FormularioRegistrado("Trel_nota")) RegistrarFormulariosFiscais();
    MontarJanela();
    CriarMenuPrincipal(janela);
    Pg.gCodUsuario = "5";
    ASSERT_TRUE(QDir().mkpath(programa.Arquivo("NFe")));
    TIni nfe("\\NFe\\NFe.ini", ModoArquivo::Restrito);
    nfe.WriteString("Emitente", "RazaoSocial", "Comércio Exemplo Ltda");
    nfe.WriteString("Emitente", "CNPJ", "12.345.678/0001-95");
    nfe.WriteString("Emitente", "UF", "PR");
    nfe.WriteString("Emitente", "IE", "90.123.456-78");
    nfe.WriteString("Emitente", "Cidade", "Curitiba");
    nfe.WriteString("Emitente", "Fax", "(41) 3333-4444");
    nfe.WriteString("Emitente", "Logradouro", "Rua das Flores");
    nfe.WriteString("Emitente", "Numero", "123");
    nfe.WriteString("Emitente", "Bairro", "Centro");
    nfe.WriteString("Emitente", "Cep", "80010-000");
    Relogio::DefinirAgora([] { return QDateTime(QDate(2025, 2, 15), QTime(9, 0)); });
    ASSERT_TRUE(pasta.isValid());
  }
  void TearDown() override {
    Relogio::DefinirAgora({});
    ControlarAcesso = false;
    LiberarConsultasPermissao();
    DesmontarJanela();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Pg.gCodUsuario.clear();
    BancoTeste::TearDown();
  }
  void Mes() {
    for (const QString& comando : QString::fromUtf8(kMesSintegra).split(QStringLiteral(";\n")))
      if (!comando.trimmed().isEmpty()) Executar(comando);
  }
  QAction* Linha() { return AcaoDoMenu(janela, {"Faturamento", "Sintegra"}); }
  // The form the menu row opened among the main window's children; acao
  // works on it and it is closed afterwards.
  void Abrir(std::function<void(Trel_nota&)> acao) {
    QAction* linha = Linha();
    ASSERT_NE(linha, nullptr);
    ASSERT_TRUE(linha->isVisible());
    linha->trigger();
    Trel_nota* aberto = nullptr;
    for (TForm* f : FormulariosDaAplicacao())
      if (auto* t = qobject_cast<Trel_nota*>(f)) aberto = t;
    ASSERT_NE(aberto, nullptr);
    acao(*aberto);
    aberto->Close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  QByteArray Ler(const QString& nome) const {
    QFile f(QDir(pasta.path()).filePath(nome));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }
  QStringList Arquivos() const { return QDir(pasta.path()).entryList(QDir::Files | QDir::Hidden); }
  // The month's file with every register, from the form as a user makes it:
  // checked by the independent reader and against the recorded file.
  void TodosOsRegistrosDeJaneiro() {
    Mes();
    QStringList grade;
    Abrir([&](Trel_nota& f) {
      f.eMesIni->setText("01/2025");
      for (QCheckBox* c : {f.cbReg51, f.cbReg53, f.cbReg54, f.cbReg70, f.cbReg74, f.cbReg75}) c->setChecked(true);
      dialogos.EsperarArquivo(kTituloPasta, {pasta.path()}).EsperarMensagem("Arquivo da Receita Gravado", 1);
      f.bGerArq->click();
      EXPECT_EQ(f.lNot->text(), "6 Notas.");
      for (int r = 0; r < f.grNot->rowCount(); ++r)
        grade << f.grNot->item(r, 0)->text() + " " + f.grNot->item(r, 6)->text();
    });
    EXPECT_EQ(dialogos.Pendentes(), 0u);
    const QByteArray texto = Ler("Sintegra_Janeiro_2025.Txt");
    EXPECT_TRUE(FaltasSintegra(texto).isEmpty()) << FaltasSintegra(texto).toStdString();
    CompararComDourado(texto, "fiscal/sintegra/tests/dados/sintegra_2025_01.txt");
    // The first note's ICMS is its three items' sum.
    EXPECT_TRUE(grade.contains("100 10,80")) << grade.join("|").toStdString();
  }

  PastaTeste programa;
  DialogosRoteiro dialogos;
  QTemporaryDir pasta;
};

TEST_F(SintegraForm, MesSemNotasSoOsRegistrosDaEmpresa) {
  Abrir([&](Trel_nota& f) {
    EXPECT_EQ(f.windowTitle(), QString::fromUtf8("Relatório para a Receita Estadual"));
    EXPECT_EQ(f.eMesIni->text(), "02/2025");
    f.eMesIni->setText("01/2025");
    EXPECT_EQ(f.eMesFin->text(), "01/2025");
    dialogos.EsperarArquivo(kTituloPasta, {pasta.path() + "/"}).EsperarMensagem("Arquivo da Receita Gravado", 1);
    f.bGerArq->click();
    EXPECT_EQ(f.lNot->text(), "0 Notas.");
    EXPECT_TRUE(f.bGerArq->isEnabled());
  });
  EXPECT_EQ(dialogos.Pendentes(), 0u);
  const QByteArray texto = Ler("Sintegra_Janeiro_2025.Txt");
  ASSERT_FALSE(texto.isEmpty()) << Arquivos().join(",").toStdString();
  EXPECT_TRUE(FaltasSintegra(texto).isEmpty()) << FaltasSintegra(texto).toStdString();
  const QList<QByteArray> linhas = texto.split('\n');
  ASSERT_EQ(linhas.size(), 4);
  EXPECT_EQ(linhas[2].mid(30, 10), QByteArray("9900000003"));
  // The folder is kept, without its trailing separator.
  EXPECT_EQ(LerValorIni("\\ini\\config.ini", "SINTEGRA", "Arquivo"), pasta.path());
  // The taxes the passes need were added.
  EXPECT_EQ(Valor("select count(*) from imposto where imp in ('ICMS', 'IPI', 'ICMSSUB')"), "3");
}

TEST_F(SintegraForm, TodosOsRegistrosDoMes) { TodosOsRegistrosDeJaneiro(); }

// A company as installed, without the production module (its tables are
// not in the database): the same month gives the same file.
class SintegraSemProducao : public SintegraForm {
  ModeloSemProducao semProducao;
};

TEST_F(SintegraSemProducao, TodosOsRegistrosDoMes) {
  ASSERT_EQ(Contar("select count(*) from pg_tables where tablename in ('transfer', 'commer')"), 0);
  TodosOsRegistrosDeJaneiro();
}

// The reader refuses registers out of their type order: the month's file
// with a note's 50 moved after the 54 lines.
TEST(ConferidorSintegra, TiposForaDeOrdem) {
  QFile dourado(PastaTeste::Fontes() + QStringLiteral("/fiscal/sintegra/tests/dados/sintegra_2025_01.txt"));
  ASSERT_TRUE(dourado.open(QIODevice::ReadOnly));
  const QByteArray texto = dourado.readAll();
  ASSERT_TRUE(FaltasSintegra(texto).isEmpty()) << FaltasSintegra(texto).toStdString();
  QList<QByteArray> linhas = texto.split('\n');
  qsizetype primeiro54 = 0;
  while (primeiro54 < linhas.size() && !linhas[primeiro54].startsWith("54")) ++primeiro54;
  ASSERT_GT(primeiro54, 2);
  ASSERT_TRUE(linhas[2].startsWith("50"));
  linhas.move(2, primeiro54);
  const QString faltas = FaltasSintegra(linhas.join('\n'));
  EXPECT_TRUE(faltas.contains("fora da ordem dos tipos")) << faltas.toStdString();
}

TEST_F(SintegraForm, DoisMesesDesdeDezembroTomamONomeDeJaneiro) {
  Abrir([&](Trel_nota& f) {
    f.eMesIni->setText("12/2024");
    f.eNumMes->setValue(2);
    EXPECT_EQ(f.eMesFin->text(), "01/2025");
    dialogos.EsperarArquivo(kTituloPasta, {pasta.path()}).EsperarMensagem("Arquivo da Receita Gravado", 1);
    f.bGerArq->click();
  });
  EXPECT_EQ(dialogos.Pendentes(), 0u);
  EXPECT_EQ(Arquivos(), QStringList{"Sintegra_Janeiro_2025.Txt"});
  EXPECT_TRUE(Ler("Sintegra_Janeiro_2025.Txt").mid(107, 16) == "2024120120250131");
}

TEST_F(SintegraForm, MesInvalidoVoltaAoMesAtual) {
  Abrir([&](Trel_nota& f) {
    dialogos.EsperarMensagem("O Mês Inicial esta inválido", 1);
    f.eMesIni->setText("13/2024");
    EXPECT_EQ(f.eMesIni->text(), "02/2025");
    f.eMesIni->setText("01/25");
    EXPECT_EQ(f.eMesIni->text(), "01/2025");
  });
  EXPECT_EQ(dialogos.Pendentes(), 0u);
}

TEST_F(SintegraForm, EmpresaIncompletaNaoGeraArquivo) {
  TIni("\\NFe\\NFe.ini", ModoArquivo::Restrito).WriteString("Emitente", "Cidade", "");
  RegCli.Diverso.cidade.clear();
  Abrir([&](Trel_nota& f) {
    dialogos.EsperarMensagem("Entre em Faturamento -> Configuração -> Dados NF-e", 1);
    f.bGerArq->click();
    EXPECT_TRUE(f.bGerArq->isEnabled());
  });
  EXPECT_EQ(dialogos.Pendentes(), 0u);
  EXPECT_TRUE(Arquivos().isEmpty());
}

TEST_F(SintegraForm, PastaCanceladaNadaGravado) {
  Abrir([&](Trel_nota& f) {
    dialogos.EsperarArquivo(kTituloPasta, {});
    f.bGerArq->click();
    EXPECT_TRUE(f.CamArq.isEmpty());
  });
  EXPECT_EQ(dialogos.Pendentes(), 0u);
  EXPECT_TRUE(Arquivos().isEmpty());
}

TEST_F(SintegraForm, NumeroDeNotaInvalido) {
  Abrir([&](Trel_nota& f) {
    f.eCodNotFisIni->setText("10; drop table notfis");
    f.eCodNotFisFin->setText("20");
    dialogos.EsperarMensagem("Número de nota inválido.", 1);
    f.bGerArq->click();
  });
  EXPECT_EQ(dialogos.Pendentes(), 0u);
  EXPECT_TRUE(Arquivos().isEmpty());
}

TEST_F(SintegraForm, FaixaDeNotasSeleciona) {
  Mes();
  Abrir([&](Trel_nota& f) {
    f.eMesIni->setText("01/2025");
    f.eCodNotFisIni->setText("101");
    f.eCodNotFisFin->setText("102");
    dialogos.EsperarArquivo(kTituloPasta, {pasta.path()}).EsperarMensagem("Arquivo da Receita Gravado", 1);
    f.bGerArq->click();
    EXPECT_EQ(f.lNot->text(), "2 Notas.");
  });
  EXPECT_EQ(dialogos.Pendentes(), 0u);
}

TEST_F(SintegraForm, ImpressaoEmFormularioNaoDisponivel) {
  std::unique_ptr<TForm> f(CriarFormulario(QStringLiteral("Trel_nota")));
  ASSERT_NE(f, nullptr);
  bool impressa = true;
  ASSERT_TRUE(QMetaObject::invokeMethod(f.get(), "ImprimirNotaFiscal", Qt::DirectConnection, Q_RETURN_ARG(bool, impressa),
                                        Q_ARG(int, 1), Q_ARG(int, 0)));
  EXPECT_FALSE(impressa);
  EXPECT_EQ(UltimaMensagemErro, QString::fromUtf8("Impressão da nota fiscal em formulário não disponível."));
  EXPECT_FALSE(f->property("ImprimeNotaFiscal").toBool());
}

TEST_F(SintegraForm, EnviaOArquivoPelaPaginaDeAnexos) {
  RegistrarFormulario<falso::TformEnvEmailNFE>("TformEnvEmailNFE");
  TIni("\\ini\\config.ini", ModoArquivo::Restrito).WriteString("formEnvEmailNFE.5", "eEmaCon", "maria@contabil.com.br");
  QString anexo, destino;
  QStringList paginas;
  Abrir([&](Trel_nota& f) {
    ASSERT_FALSE(f.bEnvEma->isHidden());
    f.eMesIni->setText("01/2025");
    dialogos.EsperarArquivo(kTituloPasta, {pasta.path()}).EsperarMensagem("Arquivo da Receita Gravado", 1);
    f.bGerArq->click();
    dialogos.EsperarModal("TformEnvEmailNFE", [&](QWidget& w) {
      anexo = w.findChild<QLineEdit*>("ediAnexo")->text();
      destino = w.findChild<QLineEdit*>("eMail")->text();
      auto* abas = w.findChild<QTabWidget*>("PageControl1");
      for (int k = 0; k < abas->count(); ++k)
        if (abas->isTabVisible(k)) paginas << abas->widget(k)->objectName();
      return int(mrOk);
    });
    f.bEnvEma->click();
  });
  EXPECT_EQ(dialogos.Pendentes(), 0u);
  EXPECT_EQ(anexo, QDir(pasta.path()).filePath("Sintegra_Janeiro_2025.Txt"));
  EXPECT_EQ(destino, "maria@contabil.com.br");
  EXPECT_EQ(paginas, QStringList{"tsEnvAne"});
}

TEST_F(SintegraForm, DireitoDoCatalogoAbreSemElePara) {
  SemearCatalogoPermissoes(LinhasPermissao());
  ControlarAcesso = true;
  // A fresh installation's catalogue lets every user in.
  Abrir([](Trel_nota&) {});
  for (const DireitoCatalogo& d : LerCatalogo())
    if (d.cad.compare("rel_nota", Qt::CaseInsensitive) == 0) GravarConcessao(5, d.cod, false, true, QString());
  LiberarConsultasPermissao();
  dialogos.EsperarMensagem("Você não tem permissão", 1);
  Linha()->trigger();
  EXPECT_EQ(dialogos.Pendentes(), 0u);
  bool aberto = false;
  for (TForm* f : FormulariosDaAplicacao()) aberto = aberto || qobject_cast<Trel_nota*>(f);
  EXPECT_FALSE(aberto);
  ControlarAcesso = false;
  LiberarConsultasPermissao();
}

}  // namespace

#include "relnota_test.moc"
