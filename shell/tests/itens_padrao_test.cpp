// test-label: db
// "Cadastrar Itens Defaults" of the main menu on a database built from the
// shipped dictionary: the standard rows, added only where missing.
#include <QAction>
#include <QFile>
#include <QLabel>
#include <QMainWindow>
#include <QStringList>
#include <gtest/gtest.h>

#include "foundation/db/conexao.h"
#include "foundation/geral/dicionario.h"
#include "foundation/geral/transacao.h"
#include "foundation/sessao/sessao.h"
#include "shell/inserir_linhas_faltantes.h"
#include "shell/itens_padrao.h"
#include "shell/menu_principal.h"
#include "testsupport/banco_teste.h"
#include "testsupport/dialogos_roteiro.h"
#include "testsupport/modulos_teste.h"
#include "testsupport/pasta_teste.h"

namespace {
// The operation codes in order, runs written "first to last".
const char* const CodigosCfop =
    "1102, 1111, 1113, 1116, 1117, 1118, 1120, 1121, 1122, 1124, 1125, 1126, 1150, 1151, 1152, 1153, "
    "1154, 1201, 1202, 1203, 1204, 1205, 1206, 1207, 1208, 1209, 1250, 1251, 1252, 1253, 1254, 1255, "
    "1256, 1257, 1301, 1302, 1303, 1304, 1305, 1306, 1350, 1351, 1352, 1353, 1354, 1355, 1356, 1401, "
    "1403, 1406, 1407, 1408, 1409, 1410, 1411, 1414, 1415, 1450, 1451, 1452, 1501, 1503, 1504, 1550, "
    "1551, 1552, 1553, 1554, 1555, 1556, 1557, 1601, 1602, 1603, 1901 to 1926, 1949, 2101, 2102, 2111, "
    "2113, 2116, 2117, 2118, 2120, 2121, 2122, 2124, 2125, 2126, 2150, 2151, 2152, 2153, 2154, 2201 to "
    "2209, 2250 to 2257, 2301 to 2306, 2350 to 2356, 2401, 2403, 2406, 2407, 2408, 2409, 2410, 2411, "
    "2414, 2415, 2501, 2503, 2504, 2550 to 2557, 2603, 2901 to 2925, 2949, 3101, 3102, 3126, 3127, 3201, "
    "3202, 3205, 3206, 3207, 3211, 3250, 3251, 3301, 3350 to 3356, 3503, 3550, 3551, 3553, 3556, 3930, "
    "3949, 5101 to 5106, 5109 to 5120, 5122 to 5125, 5150, 5151, 5152, 5153, 5155, 5156, 5201, 5202, 5205 "
    "to 5210, 5250 to 5258, 5301 to 5307, 5350 to 5357, 5401, 5402, 5403, 5405, 5408 to 5415, 5450, 5451, "
    "5501, 5502, 5503, 5550 to 5557, 5601, 5602, 5603, 5901 to 5929, 5931, 5932, 5949, 6101 to 6120, 6122 "
    "to 6125, 6150, 6151, 6152, 6153, 6155, 6156, 6201, 6202, 6205 to 6210, 6250 to 6258, 6301 to 6307, "
    "6350 to 6357, 6401, 6402, 6403, 6404, 6408 to 6415, 6501, 6502, 6503, 6550 to 6557, 6603, 6901 to "
    "6925, 6929, 6931, 6932, 6949, 7101, 7102, 7105, 7106, 7127, 7201, 7202, 7205, 7206, 7207, 7210, "
    "7211, 7250, 7251, 7301, 7350, 7358, 7501, 7550, 7551, 7553, 7556, 7930, 7949";

QStringList ExpandirCodigosCfop() {
  QStringList codigos;
  for (const QString& parte : QString(CodigosCfop).split(", ")) {
    const QStringList faixa = parte.split(" to ");
    for (int c = faixa.first().toInt(); c <= faixa.last().toInt(); ++c) codigos << QString::number(c);
  }
  return codigos;
}

const char* const TabelasItensPadrao[] = {"banco", "orimer", "triicm", "cfo", "imposto",
                                          "clafis", "sitopesimnac", "unimed", "pais"};

class ItensPadraoTeste : public BancoTeste {
protected:
  void SetUp() override {
    BancoTeste::SetUp();
    if (HasFatalFailure()) return;
    modulos_->Financeiro = true;
    modulos_->Vendas = true;
    modulos_->NotaFiscal = true;
    IncorporarArquivosIni("Fin,Ven,NF");
    QLabel tabela, campo;
    ConferirTabelas("", true, &tabela, &campo, "");
    CriarMenuPrincipal(janela_);
  }
  // The menu command, which says when it has finished.
  void Cadastrar() {
    QAction* item = janela_.findChild<QAction*>("CadastrarItensDefaults1");
    ASSERT_NE(item, nullptr);
    dialogos_.EsperarMensagem("Os itens padrões foram cadastrados.", 1);
    item->trigger();
    EXPECT_EQ(dialogos_.Pendentes(), 0u);
  }
  int Linhas(const QString& tabela) { return Contar("select count(*) from " + tabela); }
  // Every row version of the seeded tables: a write anywhere changes it.
  QString Versoes() {
    QString todas;
    for (const char* t : TabelasItensPadrao)
      todas += Texto(QString("select coalesce(string_agg(xmin::text, ',' order by xmin::text), '') from %1").arg(t)) +
               ";";
    return todas;
  }
  void EscreverPaises(const QByteArray& conteudo) {
    QFile f(pasta_.Arquivo("Pais.txt"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(conteudo);
  }

  PastaTeste pasta_;
  ModulosTeste modulos_;
  QMainWindow janela_;
  DialogosRoteiro dialogos_;
};

TEST_F(ItensPadraoTeste, PreencheAsTabelasDeUmBancoNovo) {
  Cadastrar();
  const std::pair<const char*, int> esperado[] = {{"banco", 117}, {"orimer", 3},       {"triicm", 11}, {"cfo", 483},
                                                  {"imposto", 6}, {"clafis", 1},       {"sitopesimnac", 10},
                                                  {"unimed", 9},  {"pais", 0}};
  for (const auto& [tabela, linhas] : esperado) EXPECT_EQ(Linhas(tabela), linhas) << tabela;
  EXPECT_EQ(Texto("select ban from banco where cod = 1"), "Banco do Brasil S/A");
  EXPECT_EQ(Texto("select string_agg(cod::text, ',' order by cod) from banco where ban = 'Banco Santander S.A.'"),
            "33,351,356");
  EXPECT_EQ(Texto("select ban from banco where cod = 998"), "Cartões");
  EXPECT_EQ(Texto("select string_agg(cod || ':' || trim(imp) || ':' || ope || ':' || exiped || ':' || "
                  "coalesce(ativo::text, '-'), ' ' order by cod) from imposto"),
            "1:ICMS:0:0:- 2:IPI:C:0:- 3:ICMSSUB:0:0:- 4:PIS:0:0:- 5:COFINS:0:0:- 6:II:0:0:-");
  EXPECT_EQ(Texto("select string_agg(trim(unimed), ',' order by cod) from unimed"), "UN,PC,LT,CX,CM,MT,KG,M2,M3");
  EXPECT_EQ(Texto("select trim(triicm) from triicm where cod = 41"), "Não tributada");
  EXPECT_EQ(Texto("select trim(sitopesimnac) from sitopesimnac where cod = 500"),
            "ICMS cobrado anteriormente por substituição tributária (substituído) ou por antecipação");
  EXPECT_EQ(Texto("select trim(orimer) from orimer where cod = 1"), "Estrangeira - Importação direta");
}

TEST_F(ItensPadraoTeste, CfopsSaoOsDaListaEmOrdemComADescricaoCortadaPeloCampo) {
  Cadastrar();
  const QStringList esperados = ExpandirCodigosCfop();
  ASSERT_EQ(esperados.size(), 483);
  EXPECT_EQ(Texto("select string_agg(cfo, ', ' order by cfo) from cfo"), esperados.join(", "));
  EXPECT_EQ(Texto("select trim(desnotfis) from cfo where cfo = '1102'"), "COMPRA PARA COMERCIALIZAÇÃO");
  // Longer descriptions are cut to the column's 60 characters, not refused.
  EXPECT_EQ(Texto("select desnotfis from cfo where cfo = '5405'"),
            QString("VENDA DE MERCADORIA ADQUIRIDA OU RECEBIDA DE TERCEIROS EM OPERAÇÃO COM MERCADORIA SUJEITA").left(60));
}

TEST_F(ItensPadraoTeste, SegundaExecucaoNadaGrava) {
  Cadastrar();
  const QString antes = Versoes();
  Cadastrar();
  EXPECT_EQ(Versoes(), antes);
}

TEST_F(ItensPadraoTeste, BancoRenomeadoMantemONome) {
  conexao->ExecSQL("insert into banco (cod, ban) values (237, 'Meu Bradesco')");
  Cadastrar();
  EXPECT_EQ(Texto("select trim(ban) from banco where cod = 237"), "Meu Bradesco");
  EXPECT_EQ(Linhas("banco"), 117);
}

TEST_F(ItensPadraoTeste, SemNotaFiscalSoBancosUnidadesEPaises) {
  modulos_->NotaFiscal = false;
  EscreverPaises("1058;Brasil\r\n");
  Cadastrar();
  EXPECT_EQ(Linhas("banco"), 117);
  EXPECT_EQ(Linhas("unimed"), 9);
  EXPECT_EQ(Linhas("pais"), 1);
  for (const char* t : {"orimer", "triicm", "cfo", "imposto", "clafis", "sitopesimnac"}) EXPECT_EQ(Linhas(t), 0) << t;
}

// The events a rental contract writes exist with the real-estate module
// only; a renamed one keeps its name and the next event takes a free code.
TEST_F(ItensPadraoTeste, EventosDaImobiliariaSoComOModulo) {
  Cadastrar();
  EXPECT_EQ(Linhas("evefin"), 0);
  modulos_->Imobiliaria = true;
  conexao->ExecSQL("insert into evefin (cod, eve) values (10, 'Aluguel Mensal')");
  Cadastrar();
  EXPECT_EQ(Texto("select string_agg(cod || '=' || trim(eve), ',' order by cod) from evefin"),
            "10=Aluguel Mensal,11=Bonificação,20=Proporcional,25=Taxa de Administração,"
            "26=Angariação do Primeiro Aluguel");
  EXPECT_EQ(Contar("insert into evefin (eve) values ('Condomínio') returning cod"), 27);
}

TEST_F(ItensPadraoTeste, PaisesDoArquivoQuandoExiste) {
  // Written on a workstation: Windows-1252, CR LF, a blank line.
  EscreverPaises("1058;Brasil\r\n\r\n3999;Jap\xe3o\r\n");
  Cadastrar();
  EXPECT_EQ(Texto("select string_agg(cod || '=' || trim(pai), ',' order by cod) from pais"), "1058=Brasil,3999=Japão");
}

TEST_F(ItensPadraoTeste, SemArquivoOsPaisesFicamComoEstao) {
  conexao->ExecSQL("insert into pais (cod, pai) values (1058, 'Brasil')");
  Cadastrar();
  EXPECT_EQ(Texto("select string_agg(cod || '=' || trim(pai), ',') from pais"), "1058=Brasil");
}

TEST_F(ItensPadraoTeste, UsuarioCadastraImpostoEUnidadeDepois) {
  Cadastrar();
  EXPECT_EQ(Contar("insert into imposto (imp, ope, exiped) values ('ISS', '0', 0) returning cod"), 7);
  EXPECT_EQ(Contar("insert into unimed (unimed, des) values ('DZ', 'Dúzia') returning cod"), 10);
}

TEST_F(ItensPadraoTeste, LinhaRecusadaEPuladaEAsOutrasEntram) {
  QStringList linhas{"10;Primeiro", "xx;Código inválido", "20;" + QString(40, 'B'), "10;Repetido"};
  InserirLinhasFaltantes("banco", linhas, 2, "", 0);
  EXPECT_TRUE(linhas.isEmpty());
  EXPECT_EQ(Texto("select string_agg(cod || '=' || trim(ban), ',' order by cod) from banco"),
            "10=Primeiro,20=" + QString(25, 'B'));
}

TEST_F(ItensPadraoTeste, LinhaRecusadaNaoEstragaATransacaoDoChamador) {
  TransacaoGuarda transacao;
  QStringList linhas{"xx;Recusada", "30;Aceita"};
  InserirLinhasFaltantes("banco", linhas, 2, "", 0);
  transacao.Confirmar();
  EXPECT_EQ(Texto("select string_agg(cod || '=' || trim(ban), ',') from banco"), "30=Aceita");
}

// The first start of a new installation creates its company and chooses the
// slip layout; a database that already has a company, or its own layout
// type, is left as it is.
TEST_F(ItensPadraoTeste, InstalacaoNovaGanhaEmpresaELayoutDeBoleto) {
  struct Caso {
    const char* preparo;
    const char* empresas;
    const char* layout;
  };
  const Caso casos[] = {
      {"", "EMPRESA", "2"},
      {"insert into categori (cat) values ('Matriz')", "Matriz", "nenhum"},
      {"insert into config (con, val) values ('BolPag', '3')", "EMPRESA", "3"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.preparo);
    Executar("delete from categori");
    Executar("delete from config where con = 'BolPag'");
    if (*c.preparo) Executar(c.preparo);
    CadastrarEmpresaPadrao();
    CadastrarEmpresaPadrao();
    EXPECT_EQ(Texto("select string_agg(trim(cat), ',') from categori"), c.empresas);
    EXPECT_EQ(Texto("select coalesce(string_agg(val, ','), 'nenhum') from config where con = 'BolPag'"), c.layout);
  }
}

// The company that marks a new installation brings the standard rows with
// it, once and without a word; an installation that has its company gets
// none of them from the start.
TEST_F(ItensPadraoTeste, PrimeiraEmpresaTrazOsItensPadraoUmaVez) {
  Executar("delete from categori");
  Executar("insert into categori (cat) values ('Matriz')");
  CadastrarEmpresaPadrao();
  for (const char* t : {"banco", "orimer", "sitopesimnac", "triicm", "cfo"}) EXPECT_EQ(Linhas(t), 0) << t;
  Executar("delete from categori");
  CadastrarEmpresaPadrao();
  const std::pair<const char*, int> esperado[] = {{"banco", 117}, {"orimer", 3},  {"triicm", 11}, {"cfo", 483},
                                                  {"imposto", 6}, {"clafis", 1}, {"sitopesimnac", 10}, {"unimed", 9}};
  for (const auto& [tabela, linhas] : esperado) EXPECT_EQ(Linhas(tabela), linhas) << tabela;
  const QString antes = Versoes();
  CadastrarEmpresaPadrao();
  EXPECT_EQ(Versoes(), antes);
  EXPECT_TRUE(dialogos_.Pedidos().empty());
}
}  // namespace
