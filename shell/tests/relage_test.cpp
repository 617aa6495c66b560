// test-label: db
// The agenda report: its conditions, its text and its page breaks, read
// from the text the report engine writes when the preview prints.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>

#include "foundation/db/conexao.h"
#include "foundation/db/dataset.h"
#include "foundation/geral/permissoes.h"
#include "foundation/geral/tratarexcecao.h"
#include "foundation/relogio.h"
#include "foundation/sessao/sessao.h"
#include "foundation/ui/aplicacao.h"
#include "reports/engine/rsof1.h"
#include "shell/relage.h"
#include "shell/tests/tabelas_teste.h"
#include "testsupport/banco_teste.h"
#include "testsupport/dialogos_roteiro.h"
#include "testsupport/pasta_teste.h"
#include "testsupport/saida_gravada.h"

namespace {

class RelAgeTeste : public BancoTeste {
protected:
  void SetUp() override {
    BancoTeste::SetUp();
    DeclararTabelasTeste({
        {"agenda", {"cod=integer*", "codcli=integer", "codmer=integer", "valtot=numeric", "numses=integer",
                    "CodTabPre=integer"}},
        {"iteage", {"cod=autoinc*", "codage=integer", "dat=date", "hor=time", "ses=integer", "pre=integer"}},
        {"mercador", {"cod=integer*", "codbar=character(14)", "mer=character(60)", "codsecmer=integer"}},
        {"cliente", {"cod=integer*", "fan=character(60)"}},
    });
    pgAnterior = Pg;
    Pg = tPg{};
    Pg.gCodUsuario = "1";
    razaoAnterior = RegCli.Cadastro[EmpresaAtual].Razao;
    RegCli.Cadastro[EmpresaAtual].Razao = "Clínica Bem Estar Ltda";
    filialAnterior = NomeFilial;
    NomeFilial = "Matriz";
    SeparadorDecimal = u',';
    Relogio::DefinirAgora([] { return QDateTime(QDate(2026, 12, 13), QTime(16, 45)); });
    QFile layout(pasta.Arquivo("ini/RelAge.ini"));
    ASSERT_TRUE(layout.open(QIODevice::WriteOnly));
    layout.write("[Configuracao]\r\nVersao=2\r\n[Configuracoes]\r\nArquivo=1\r\nSaida=relage.txt\r\n");
    layout.close();
    Exec("insert into categori (cod, cat) values (5, 'Convênio Saúde')");
    Exec("insert into cliente (cod, fan) values (1, 'Ana Souza'), "
         "(2, 'Bruno Lima Comércio de Alimentos e Bebidas')");
    Exec("insert into mercador (cod, codbar, mer) values (10, '789100', 'Fisioterapia')");
    Exec("insert into agenda (cod, codcli, codmer, valtot, numses, codtabpre) values "
         "(1, 1, 10, 100, 3, 5), (2, 2, 10, 80, 0, 7)");
    Exec("insert into iteage (codage, dat, hor, ses, pre) values (1, '2026-12-01', '08:30', 1, 1), "
         "(1, '2026-12-08', '08:30', 2, 2), (2, '2026-12-02', '14:00', 1, 1)");
  }
  void TearDown() override {
    Relogio::DefinirAgora({});
    LiberarConsultasPermissao();
    RegCli.Cadastro[EmpresaAtual].Razao = razaoAnterior;
    NomeFilial = filialAnterior;
    Pg = pgAnterior;
    BancoTeste::TearDown();
  }
  void Exec(const char* sql) { conexao->ExecSQL(QString::fromUtf8(sql)); }

  // Runs "Pesquisar"; the preview prints, and the text it wrote comes back.
  QByteArray Pesquisar(TRelAge& f) {
    dialogos.EsperarModal("tRelSof1", [](QWidget& w) {
      static_cast<tRelSof1&>(w).bImpClick();
      return int(mrOk);
    });
    dialogos.EsperarMensagem("O relatório gerou o arquivo", 1);   // printed to a file: "OK", not opened
    f.bPesquisar->click();
    for (const TrabalhoGravado& t : gravadas.Trabalhos())
      if (t.tipo == TrabalhoGravado::Texto) return t.bytes;
    ADD_FAILURE() << "no text output";
    return {};
  }
  // The query's lines after the joins.
  static QStringList Condicoes(const TRelAge& f) {
    const qsizetype vazia = f.q->SQL.indexOf(QString());
    return f.q->SQL.mid(vazia + 1);
  }

  PastaTeste pasta;
  DialogosRoteiro dialogos;
  SaidasGravadas gravadas;
  tPg pgAnterior;
  QString razaoAnterior, filialAnterior;
};

// The value per session is the agenda's total over its sessions kept with
// four decimals (33,3333 twice makes 66,67 in the total); an agenda without
// sessions prints no value and adds nothing.
TEST_F(RelAgeTeste, RelatorioComoODourado) {
  TRelAge f;
  f.eCodCat->setText("5");
  EXPECT_EQ(f.eCat->text(), "Convênio Saúde");
  f.eCodCat->clear();
  const QByteArray texto = Pesquisar(f);
  CompararComDourado(texto, "shell/tests/dados/relage.txt");
  EXPECT_TRUE(texto.contains("Total Geral:"));
}

TEST_F(RelAgeTeste, CondicoesDaPesquisa) {
  const struct {
    const char* nome;
    const char* categoria;
    const char* inicio;
    const char* fim;
    QStringList condicoes;
    int linhas;
  } casos[] = {
      {"nenhuma", "", "", "", {}, 3},
      {"só a categoria", "5", "", "", {"where", " agenda.CodTabPre='5'"}, 2},
      {"datas", "", "01/12/2026", "02/12/2026", {"where", " iteage.Dat>='01/12/2026' and iteage.Dat<='02/12/2026'"}, 2},
      {"categoria e datas", "5", "01/12/2026", "02/12/2026",
       {"where", " agenda.CodTabPre='5'", "and iteage.Dat>='01/12/2026' and iteage.Dat<='02/12/2026'"}, 1},
      {"início inválido não filtra", "", "", "02/12/2026", {}, 3},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    gravadas.Limpar();
    TRelAge f;
    f.eCodCat->setText(c.categoria);
    f.eDatIni->setText(c.inicio);
    f.eDatFin->setText(c.fim);
    const QByteArray texto = Pesquisar(f);
    EXPECT_EQ(Condicoes(f), c.condicoes);
    EXPECT_EQ(f.q->RecordCount(), c.linhas);
    EXPECT_EQ(texto.contains("Data Consulta: 01/12/2026  02/12/2026"), *c.inicio != 0);
    EXPECT_EQ(texto.contains("Categoria: 5  Conv"), *c.categoria != 0);   // the text is in code page 850
  }
}

// A typed category never reaches the SQL as typed.
TEST_F(RelAgeTeste, CategoriaEntraComoLiteralEscapado) {
  TRelAge f;
  f.eCodCat->setText("5' or ''='");
  dialogos.EsperarMensagem("", 1);   // the server refuses the text as a number
  Aplicacao::InstalarTratador([](std::exception_ptr e) { TratarExcecao(e); });
  QMetaObject::invokeMethod(f.bPesquisar, "click", Qt::QueuedConnection);
  QCoreApplication::processEvents();
  Aplicacao::InstalarTratador({});
  EXPECT_TRUE(Condicoes(f).contains(" agenda.CodTabPre='5'' or ''''='''"));
  EXPECT_FALSE(f.q->Active());
}

TEST_F(RelAgeTeste, FimInvalidoMostraOErroDeConversaoENaoFazRelatorio) {
  TRelAge f;
  f.eDatIni->setText("01/12/2026");
  f.eDatFin->setText("31/02/2026");
  dialogos.EsperarMensagem("Data não é válida", 1);
  Aplicacao::InstalarTratador([](std::exception_ptr e) { TratarExcecao(e); });
  QMetaObject::invokeMethod(f.bPesquisar, "click", Qt::QueuedConnection);
  QCoreApplication::processEvents();
  Aplicacao::InstalarTratador({});
  EXPECT_FALSE(f.q->Active());
  EXPECT_TRUE(gravadas.Trabalhos().empty());
  EXPECT_EQ(RelSof1, nullptr);
}

TEST_F(RelAgeTeste, QuebraDePaginaRepeteOCabecalho) {
  Exec("insert into iteage (codage, dat, hor, ses, pre) "
       "select 1, date '2026-12-01' + n, '09:00', n, 1 from generate_series(3, 152) as n");
  TRelAge f;
  const QByteArray texto = Pesquisar(f);
  const QList<QByteArray> paginas = texto.split('\f');
  ASSERT_GE(paginas.size(), 3);   // at least two pages and what follows the last feed
  int linhas = 0;
  for (int i = 0; i + 1 < paginas.size(); ++i) {
    SCOPED_TRACE(i);
    const QByteArray& pagina = paginas[i];
    // The text is in code page 850: the accented letters are left out of the probes.
    EXPECT_TRUE(pagina.contains("de Agendamento"));
    EXPECT_TRUE(pagina.contains(QStringLiteral("g: %1").arg(i + 1, 2, 10, QChar('0')).toUtf8()));
    EXPECT_EQ(pagina.contains("Total Geral:"), i + 2 == paginas.size());
    linhas += pagina.count("Fisioterapia");
  }
  EXPECT_EQ(linhas, 153);
}

}  // namespace
