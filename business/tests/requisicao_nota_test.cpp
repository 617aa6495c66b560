// test-label: db
// The invoice-request server and its requester: answers compared byte for
// byte with fixed files (and read back through iconv), the codes that must
// be whole numbers, failures that leave no answer and no mark, two servers
// meeting on one request, the refusal of a second request and the wait.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>

#include "business/quadro.h"
#include "business/requisicao_nota.h"
#include "business/secoes.h"
#include "business/tests/banco_meu.h"
#include "foundation/db/conexao.h"
#include "foundation/relogio.h"
#include "foundation/sessao/sessao.h"
#include "testsupport/dialogos_roteiro.h"
#include "testsupport/modulos_teste.h"

namespace {

// The tables the answer reads, in the shapes these files were made with.
const char kTabelasNota[] =
    "create table config (con text, val text);"
    "create table pais (cod integer primary key, pai varchar(60));"
    "create table cidade (cod integer primary key, cid varchar(35), uf char(2), codpai integer);"
    "create table cliente (cod integer primary key, raz varchar(60), codcid integer, obs text);"
    "create table forneced (cod integer primary key, raz varchar(60), codcid integer);"
    "create table cencus (cod integer primary key, codfor integer);"
    "create table mercador (cod integer primary key, mer varchar(60), codbar varchar(23), codsecmer integer, "
    "  codtam integer, codpad integer);"
    "create table padmer (cod integer primary key, padmer varchar(30));"
    "create table pedsai (cod integer primary key, codcli integer, dat date, valbru numeric, valliq numeric, "
    "  notfisimp integer);"
    "create table itepedsa (cod integer primary key, codped integer, codmer integer, quaven numeric, valven numeric);"
    "create table desips (cod serial primary key, coditepedsai integer, des text);"
    "create table trapedsa (codpedsai integer primary key, codtra integer, pla varchar(8));"
    "create table volpedsa (cod integer primary key, codpedsai integer, qua numeric, esp varchar(20));"
    "create table parped (cod integer primary key, codped integer, tip char(1), dat date, val numeric);"
    "create table des (cod integer primary key, des varchar(40), camnotfis varchar(20));"
    "create table desrec (cod integer primary key, tipmov integer, codmov integer, codmer integer, val numeric);"
    "create table pedent (cod integer primary key, codfor integer, dat date);"
    "create table itepeden (cod integer primary key, codped integer, codmer integer, qua numeric, val numeric);"
    "create table imppeden (cod integer primary key, coditepedent integer, codimp integer, ali numeric, "
    "  valimp numeric);";

const char kDadosNota[] =
    "insert into pais values (1058, 'Brasil');"
    "insert into cidade values (1, 'São Paulo', 'SP', 1058), (2, 'Curitiba', 'PR', 999);"
    "insert into cliente values (5, 'Cliente Ação Ltda', 1, "
    "  E'Entregar no fundo\\r\\nligar antes, 01234567890123456789012345678901234567890123456789012345678901234567890123456789');"
    "insert into forneced values (4, 'Fornecedor Pão & Cia', 2), (6, 'Transportes Rápido', 1);"
    "insert into mercador values (7, 'Parafuso 3/8\"', '789003', 1, 2, 1), (8, 'Porca média', '789001', 1, 3, 2),"
    "  (9, 'Instalação', '789002', 90, null, null), (10, 'Montagem', '789004', 90, null, null);"
    "insert into padmer values (1, 'Zincado'), (2, 'Inox');"
    "insert into pedsai values (30, 5, '2026-03-01', 170, 165.5, 0), (31, 5, '2026-03-02', 305.5, 305.5, 0),"
    "  (40, 5, '2026-03-03', 20, 20, 1), (41, 5, '2026-03-03', 1, 1, 0);"
    "insert into itepedsa values (300, 30, 7, 2, 10), (301, 30, 9, 1, 150), (310, 31, 10, 2, 150),"
    "  (311, 31, 8, 1, 5.5), (400, 40, 8, 4, 5), (410, 41, 7, 1, 1);"
    "insert into desips (coditepedsai, des) values (301, E'Mão de obra\\r\\nno local');"
    "insert into trapedsa values (30, 6, 'ABC1D23');"
    "insert into volpedsa values (1, 30, 3, 'Caixa');"
    "insert into parped values (1, 30, 'V', '2026-04-01', 85), (2, 30, 'V', '2026-05-01', 85), "
    "  (3, 30, 'P', '2026-04-01', 1), (4, 40, 'V', '2026-04-03', 20);"
    "insert into des values (1, 'Frete', 'ValFre'), (2, 'Seguro', 'ValSeg');"
    "insert into desrec values (1, 2, 30, 1, 10), (2, 2, 31, 1, 2.5), (3, 2, 30, 2, 4), (4, 1, 30, 2, 99);"
    "insert into pedent values (12, 4, '2026-02-27');"
    "insert into itepeden values (120, 12, 7, 2, 1.5), (121, 12, 8, 10, 0.25);"
    "insert into imppeden values (1, 120, 1, 18, 0.54), (2, 121, 1, 18, 0.45)";

class RequisicaoNota : public BancoMeu {
protected:
  RequisicaoNota() : BancoMeu(Modelo::Vazio) {}
  void SetUp() override {
    BancoMeu::SetUp();
    if (HasFatalFailure()) return;
    modulos = std::make_unique<ModulosTeste>();
    (*modulos)->Vendas = true;
    for (const QString& s : (QString(kTabelasNota) + kDadosNota).split(';', Qt::SkipEmptyParts))
      conexao->ExecSQL(s);
    pastaAnterior = PastaImpressao;
    PastaImpressao = pasta->Arquivo("impressao");
    QDir().mkpath(PastaImpressao);
    secoesAnteriores = SecoesServico;
    SecoesServico.fill(-1);
    SecoesServico[0] = 90;
    agrupamentoAnterior = AgrupamentoItensNota;
    AgrupamentoItensNota = 0;
    FaturamentoLocal = false;
    computadorAnterior = Pg.gNomeComputador;
    Pg.gNomeComputador = "ESTACAO1";
  }
  void TearDown() override {
    DefinirFormularioPedidoNota({});
    Relogio::DefinirDormir({});
    PastaImpressao = pastaAnterior;
    SecoesServico = secoesAnteriores;
    AgrupamentoItensNota = agrupamentoAnterior;
    FaturamentoLocal = false;
    Pg.gNomeComputador = computadorAnterior;
    modulos.reset();
    BancoMeu::TearDown();
  }
  QString Arquivo(const QString& nome) const { return PastaImpressao + "/" + nome; }
  void Pedir(const QByteArray& linha) {
    QFile f(Arquivo("Req.prn"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(linha + "\r\n");
  }
  QByteArray Resposta() {
    QFile f(Arquivo("Req.res"));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }
  QStringList Arquivos() { return QDir(PastaImpressao).entryList(QDir::Files, QDir::Name); }
  QString Marcas() {
    return Texto("select string_agg(cod || ':' || notfisimp, ' ' order by cod) from pedsai");
  }
  // The answer against its fixed file, byte for byte, and read back by
  // iconv, which must find the texts in UTF-8.
  void ConferirDourado(const QString& nome, const QStringList& textos) {
    const QByteArray obtido = Resposta();
    const QString caminho = PastaTeste::Fontes() + "/business/tests/dados/requisicao_nota/" + nome;
    if (qEnvironmentVariableIntValue("ATUALIZAR_DOURADOS") == 1) {
      QFile f(caminho);
      ASSERT_TRUE(f.open(QIODevice::WriteOnly));
      f.write(obtido);
    }
    QFile esperado(caminho);
    ASSERT_TRUE(esperado.open(QIODevice::ReadOnly)) << caminho.toStdString();
    EXPECT_EQ(obtido, esperado.readAll()) << obtido.toStdString();
    QProcess iconv;
    iconv.start("iconv", {"-f", "CP1252", "-t", "UTF-8", Arquivo("Req.res")});
    ASSERT_TRUE(iconv.waitForFinished(10000));
    EXPECT_EQ(iconv.exitCode(), 0);
    const QString utf8 = QString::fromUtf8(iconv.readAllStandardOutput());
    for (const QString& t : textos) EXPECT_TRUE(utf8.contains(t)) << t.toStdString();
    EXPECT_TRUE(utf8.endsWith("\r\n\r\n"));
    EXPECT_FALSE(utf8.contains(QRegularExpression("[^\r]\n")));
  }

  std::unique_ptr<ModulosTeste> modulos;
  QString pastaAnterior, computadorAnterior;
  ListaSecoes secoesAnteriores;
  int agrupamentoAnterior = 0;
};

TEST_F(RequisicaoNota, EntradaDeCompraComImpostos) {
  (*modulos)->NotaFiscal = true;
  Pedir("#12");
  ProcessarRequisicaoNota(nullptr, false);
  ConferirDourado("entrada_12.res", {"Fornecedor Pão & Cia", "imppeden=", "preser=Val=0"});
  EXPECT_EQ(Arquivos(), QStringList{"Req.res"});
}

TEST_F(RequisicaoNota, EntradaDeCompraSemModuloDeNota) {
  Pedir("#12");
  ProcessarRequisicaoNota(nullptr, false);
  ConferirDourado("entrada_12_sem_nota.res", {"itepedEn=codbar=789003\tcod=120\t"});
  EXPECT_FALSE(Resposta().contains("imppeden"));
}

TEST_F(RequisicaoNota, NotaDeServicoDeDuasVendas) {
  Pedir("&30,31");
  ProcessarRequisicaoNota(nullptr, false);
  ConferirDourado("servico_30_31.res", {"Cliente Ação Ltda", "Des=Mão de obrano local", "preser=Val=25,5"});
  EXPECT_FALSE(Resposta().contains("ParPed="));   // something was left out
  EXPECT_EQ(Marcas(), "30:1 31:1 40:1 41:0");
}

TEST_F(RequisicaoNota, NotaDeProdutosDaVendaEObservacao) {
  Pedir("30");
  ProcessarRequisicaoNota(nullptr, false);
  ConferirDourado("venda_30.res", {"São Paulo", "preser=Val=150\r\n"});
  EXPECT_FALSE(Resposta().contains("ParPed="));   // the service item was left out
  const QString resposta = QString::fromLatin1(Resposta());
  const QString obs = resposta.mid(resposta.indexOf("Obs=") + 4).section('\t', 0, 0);
  EXPECT_EQ(obs.size(), 100);
  EXPECT_TRUE(obs.startsWith("Entregar no fundoligar antes, 0123"));
  EXPECT_EQ(Marcas(), "30:1 31:0 40:1 41:0");
}

TEST_F(RequisicaoNota, VendaJaImpressaNaoMarcaDeNovoMasListaOsItens) {
  Pedir("40,41");
  ProcessarRequisicaoNota(nullptr, false);
  const QByteArray r = Resposta();
  EXPECT_TRUE(r.contains("\r\nPedsai=NOTA IMPRESSA\r\n"));
  EXPECT_TRUE(r.contains("itepedsa=codbar=789001\tcod=400\t"));
  EXPECT_TRUE(r.contains("itepedsa=codbar=789003\tcod=410\t"));
  EXPECT_TRUE(r.contains("\r\npreser=Val=0\r\n"));
  EXPECT_TRUE(r.contains("\r\nParPed=cod=4\tcodped=40\ttip=V\tdat=03/04/2026\tval=20\t\r\n"));
  EXPECT_EQ(Marcas(), "30:0 31:0 40:1 41:0");
}

TEST_F(RequisicaoNota, OrdemDosItensPeloCodigo) {
  auto ordem = [this] {
    QStringList cods;
    for (const QByteArray& l : Resposta().split('\n'))
      if (l.startsWith("itepedsa=")) cods << QString::fromLatin1(l).section("\tcod=", 1).left(3);
    return cods.join(',');
  };
  conexao->ExecSQL("update mercador set codsecmer = 1");
  Pedir("30,31");   // by bar code: 789001 (311), 789002 (301), 789003 (300), 789004 (310)
  ProcessarRequisicaoNota(nullptr, false);
  EXPECT_EQ(ordem(), "311,301,300,310");
  conexao->ExecSQL("update config set val = '1' where con = 'OrdCodNfe'");
  Pedir("31,30");
  ProcessarRequisicaoNota(nullptr, false);
  EXPECT_EQ(ordem(), "300,301,310,311");
}

TEST_F(RequisicaoNota, ModoLocalLevaCodigosENaoMarca) {
  FaturamentoLocal = true;
  AgrupamentoItensNota = 3;
  Pedir("30");
  ProcessarRequisicaoNota(nullptr, false);
  ConferirDourado("venda_30_local.res", {"Cliente=Cod=5\r\n", "mercador=7\r\n", "padmer=Zincado"});
  EXPECT_EQ(Marcas(), "30:0 31:0 40:1 41:0");
}

TEST_F(RequisicaoNota, CodigoQueNaoEInteiroNaoChegaAoBanco) {
  DialogosRoteiro dialogos;
  Pedir("1) or 1=1 --");
  const long long antes = conexao->ComandosEnviados();
  EXPECT_THROW(ProcessarRequisicaoNota(nullptr, false), tMeuErroMeu);
  EXPECT_EQ(conexao->ComandosEnviados(), antes);
  EXPECT_EQ(Arquivos(), QStringList{});
  EXPECT_EQ(Marcas(), "30:0 31:0 40:1 41:0");
  Pedir("");
  const long long depois = conexao->ComandosEnviados();
  EXPECT_THROW(ProcessarRequisicaoNota(nullptr, false), tMeuErroMeu);
  EXPECT_EQ(conexao->ComandosEnviados(), depois);
}

TEST_F(RequisicaoNota, FalhaNoMeioDaRespostaNaoDeixaRespostaNemMarca) {
  conexao->ExecSQL("drop table volpedsa");   // read after the sale is marked
  Pedir("30");
  EXPECT_ANY_THROW(ProcessarRequisicaoNota(nullptr, false));
  EXPECT_EQ(Arquivos(), QStringList{});
  EXPECT_EQ(Marcas(), "30:0 31:0 40:1 41:0");
  EXPECT_FALSE(conexao->InTransaction());
}

TEST_F(RequisicaoNota, RespostaAntigaEmUsoAvisaSemResponder) {
  QDir().mkpath(Arquivo("Req.res/preso"));   // cannot be deleted
  Pedir("30");
  DialogosRoteiro dialogos;
  dialogos.EsperarMensagem("pode estar em uso", 1);
  ProcessarRequisicaoNota(nullptr, false);
  EXPECT_EQ(Arquivos(), QStringList{});
  EXPECT_EQ(Marcas(), "30:0 31:0 40:1 41:0");
}

TEST_F(RequisicaoNota, DoisServidoresUmaResposta) {
  auto outra = OutraConexao("ESTACAO2 - monitor");
  int respostasDaOutra = 0;
  // The second server meets the request while the first is about to take it.
  DefinirFormularioPedidoNota({[&] {
                                 DefinirFormularioPedidoNota({});
                                 TConexao* minha = Conexao;
                                 Conexao = outra.get();
                                 Pg.gNomeComputador = "ESTACAO2";
                                 ProcessarRequisicaoNota(nullptr, false);
                                 respostasDaOutra += QFile::exists(Arquivo("Req.res"));
                                 Pg.gNomeComputador = "ESTACAO1";
                                 Conexao = minha;
                               },
                               {}});
  Pedir("30");
  const long long antes = conexao->ComandosEnviados();
  ProcessarRequisicaoNota(nullptr, false);
  EXPECT_EQ(respostasDaOutra, 1);
  EXPECT_EQ(conexao->ComandosEnviados(), antes);   // the first one sent nothing
  EXPECT_EQ(Arquivos(), QStringList{"Req.res"});
  EXPECT_EQ(Marcas(), "30:1 31:0 40:1 41:0");
}

TEST_F(RequisicaoNota, PastaDaRequisicao) {
  EXPECT_EQ(PastaRequisicaoNota(false, false), PastaImpressao);
  EXPECT_EQ(PastaRequisicaoNota(true, true), PastaImpressao);
  EXPECT_EQ(PastaRequisicaoNota(true, false), PastaSistema + "/PastaDeImpressaoCliente");
}

TEST_F(RequisicaoNota, EscritorRecusaSegundaRequisicao) {
  DialogosRoteiro dialogos;
  ASSERT_TRUE(EscreverRequisicaoNota(PastaImpressao, "#12"));
  dialogos.EsperarMensagem("Já existe uma requisição de nota em andamento", 1);
  EXPECT_FALSE(EscreverRequisicaoNota(PastaImpressao, "30"));
  QFile f(Arquivo("Req.prn"));
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), QByteArray("#12"));
  f.close();
  // Only the request it still holds is taken back.
  EXPECT_FALSE(RetirarRequisicaoNota(PastaImpressao, "#13"));
  EXPECT_TRUE(QFile::exists(Arquivo("Req.prn")));
  ASSERT_TRUE(QFile::rename(Arquivo("Req.prn"), Arquivo("Req.prn.OUTRA")));   // claimed elsewhere
  dialogos.EsperarMensagem("Já existe uma requisição de nota em andamento", 1);
  EXPECT_FALSE(EscreverRequisicaoNota(PastaImpressao, "30"));
  QFile::remove(Arquivo("Req.prn.OUTRA"));
  // An answer nobody took blocks the folder too.
  QFile res(Arquivo("Req.res"));
  ASSERT_TRUE(res.open(QIODevice::WriteOnly));
  res.close();
  dialogos.EsperarMensagem("Já existe uma requisição de nota em andamento", 1);
  EXPECT_FALSE(EscreverRequisicaoNota(PastaImpressao, "30"));
  QFile::remove(Arquivo("Req.res"));
  EXPECT_TRUE(EscreverRequisicaoNota(PastaImpressao, "30"));
  EXPECT_TRUE(RetirarRequisicaoNota(PastaImpressao, "30"));
  EXPECT_FALSE(QFile::exists(Arquivo("Req.prn")));
}

TEST_F(RequisicaoNota, EsperaPelaRespostaNoRelogio) {
  int sonos = 0;
  Relogio::DefinirDormir([&](int ms) {
    EXPECT_EQ(ms, 1000);
    if (++sonos == 3) {
      ASSERT_TRUE(EscreverRequisicaoNota(PastaImpressao, "30"));
      ProcessarRequisicaoNota(nullptr, false);
    }
  });
  EXPECT_TRUE(AguardarRespostaNota(PastaImpressao));
  EXPECT_EQ(sonos, 3);
  QFile::remove(Arquivo("Req.res"));
  sonos = 0;
  Relogio::DefinirDormir([&](int) { ++sonos; });
  EXPECT_FALSE(AguardarRespostaNota(PastaImpressao));
  EXPECT_EQ(sonos, 90);
}

TEST(IndiceNoVetorNota, PrimeiroIndiceAteOUltimo) {
  const int v[] = {4, 9, 9, 2};
  EXPECT_EQ(IndiceNoVetor(v, 3, 9), 1);
  EXPECT_EQ(IndiceNoVetor(v, 3, 2), 3);
  EXPECT_EQ(IndiceNoVetor(v, 2, 2), -1);
  EXPECT_EQ(IndiceNoVetor(v, 3, 7), -1);
}

}  // namespace
