// test-label: db
// The companion-program exchange: the test plays the companion inside the
// program's sleep (it takes TEC.ENV and answers in TEC.RET), and once a real
// script does.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "business/tec.h"
#include "business/tec_valores.h"
#include "business/tests/banco_meu.h"
#include "foundation/ini/cp1252.h"
#include "foundation/ini/ini.h"
#include "foundation/relogio.h"
#include "testsupport/dialogos_roteiro.h"

namespace {

QByteArray LerArquivoTec(const QString& caminho) {
  QFile f(caminho);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void GravarArquivoTec(const QString& caminho, const QByteArray& dados, bool executavel = false) {
  QFile f(caminho);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(dados);
  f.close();
  if (executavel) f.setPermissions(f.permissions() | QFileDevice::ExeOwner | QFileDevice::ExeUser);
}

QByteArray EsperadoTec(const QString& nome) {
  return LerArquivoTec(PastaTeste::Fontes() + "/business/tests/tec/" + nome);
}

// The open payment-conditions dialog.
class CondicoesFalsas : public CondicoesPagamentoTEC {
public:
  QString codigos;
  std::vector<ParcelaTEC> parcelas;
  QString vCodPed() const override { return codigos; }
  std::vector<ParcelaTEC> cdsPar() const override { return parcelas; }
};

class TecTeste : public BancoMeu {
protected:
  void SetUp() override {
    BancoMeu::SetUp();
    if (HasFatalFailure()) return;
    pastaAnterior_ = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(trabalho_.path()));
    GravarArquivoTec(trabalho_.filePath("tec"), "#!/bin/sh\nexit 0\n", true);
    agora_ = QDateTime(QDate(2024, 3, 1), QTime(9, 0));
    Relogio::DefinirAgora([this] { return agora_; });
    Relogio::DefinirDormir([this](int ms) { Companheiro(ms); });
    conexao->ExecSQL(
        "insert into cidade (cod, cid, uf) values (1, 'São Paulo', 'SP'), (2, 'Santa Rita do Sul', 'RS'), "
        "(3, 'Santa Rita', 'RS'), (4, 'Campinas', 'SP'), (5, 'Campinas do Sul', 'RS'), (6, 'Curitiba', 'PR')");
    conexao->ExecSQL("select setval(pg_get_serial_sequence('cidade', 'cod'), 6)");
    conexao->ExecSQL("insert into guia (cod, numgui, gui) values (1, '0042', 'Guia Pedro')");
    conexao->ExecSQL("select setval(pg_get_serial_sequence('guia', 'cod'), 1)");
    conexao->ExecSQL(
        "insert into cliente (cod, cgc, raz, fan, rua, bai, codcid, cep, fon, cel, email, ins, datcad, con, concpf, "
        "condatnas, codgui, ativo) values (10, '11.222.333/0001-81', 'Comércio Ávila Ltda', 'Ávila', "
        "'Rua São João, 1', 'Centro', 1, '01001-000', '(11) 3333-4444', '(11) 99999-0000', 'compras@avila.com.br', "
        "'110.042.490.114', '2020-01-15', 'José', '123.456.789-09', '1980-07-04', 1, 1), "
        "(11, '529.982.247-25', 'Maria Souza', 'Maria', 'Rua das Flores, 20', 'Jardim', 3, '93000-000', null, null, "
        "null, null, null, null, null, null, null, 1)");
    conexao->ExecSQL("select setval(pg_get_serial_sequence('cliente', 'cod'), 11)");
    conexao->ExecSQL("insert into pedsai (cod, codcli, valliq, codgui) values (100, 10, 1234.5, 1), "
                     "(101, 11, 10, null), (102, 10, 0.99, null)");
    conexao->ExecSQL("insert into vencon (cod, codcli, entsai) values (200, 11, 'S'), (201, 10, 'E')");
  }
  void TearDown() override {
    RegistrarCondicoesPagamentoTEC(nullptr);
    QDir::setCurrent(pastaAnterior_);
    BancoMeu::TearDown();
  }

  // The companion: takes a pending request at the next sleep and answers.
  void Companheiro(int ms) {
    agora_ = agora_.addMSecs(ms);
    const QString env = trabalho_.filePath("TEC.ENV");
    if (!tomar || !QFile::exists(env)) return;
    pedido = LerArquivoTec(env);
    if (escrever)
      GravarArquivoTec(trabalho_.filePath("TEC.RET"), Cp1252::CodificarSubstituindo(resposta.join("\r\n") + "\r\n"));
    QFile::remove(env);
    ++pedidos;
  }

  bool Existe(const QString& nome) { return QFile::exists(trabalho_.filePath(nome)); }

  QStringList resposta;
  bool tomar = true;
  bool escrever = true;   // false: takes the request and writes no answer
  QByteArray pedido;
  int pedidos = 0;
  QDateTime agora_;
  QTemporaryDir trabalho_;

private:
  QString pastaAnterior_;
};

const QStringList kClienteNovoTec = {
    "00-00 = OK",          "03-00 = 04252011000110",   "03-01 = Turismo Sul Ltda", "03-02 = Sul Tur",
    "03-03 = Av. Brasil, 5", "03-04 = Centro",         "03-05 = ?",                "03-06 = 93001-000",
    "03-07 = ?",           "03-08 = 3333-0000",        "03-09 = 99999-1111",       "03-10 = sul@tur.com",
    "03-11 = 0960012345",  "03-12 = 02012023",         "03-13 = Ana",              "03-14 = 12345678909",
    "03-15 = 31121990"};

QStringList RespostaClienteTec(const QString& cidade, const QString& uf) {
  QStringList r = kClienteNovoTec;
  r[6] = "03-05 = " + cidade;
  r[8] = "03-07 = " + uf;
  return r;
}

TEST_F(TecTeste, ClientePeloCnpjGravaOPedidoECriaOCliente) {
  resposta = RespostaClienteTec("São Paulo", "SP");
  ASSERT_TRUE(ExecutarComandoTEC("SolicitarClienteCNPJ", "11.222.333/0001-81"));
  EXPECT_EQ(pedido, EsperadoTec("cliente_cnpj.env"));
  EXPECT_EQ(Texto("select concat_ws('|', cgc::text, raz::text, fan::text, rua::text, bai::text, cep::text, fon::text, "
                  "cel::text, email::text, ins::text, con::text, concpf::text, codcid, to_char(datcad, 'DD/MM/YYYY'), "
                  "to_char(condatnas, 'DD/MM/YYYY'), ativo) from cliente where cod > 11"),
            "04.252.011/0001-10|Turismo Sul Ltda|Sul Tur|Av. Brasil, 5|Centro|93001-000|3333-0000|99999-1111|"
            "sul@tur.com|0960012345|Ana|12345678909|1|02/01/2023|31/12/1990|1");
  EXPECT_FALSE(Existe("TEC.RET"));
  EXPECT_FALSE(Existe("TEC.ENV"));
}

TEST_F(TecTeste, CidadeDaRespostaNoMesmoEstadoPorPrefixoOuNome) {
  const struct {
    const char* cidade;
    const char* uf;
    int codcid;          // 0: a new city
  } casos[] = {
      {"São Paulo", "SP", 1},
      {"campinas d", "RS", 5},          // a prefix of a city of the same state, any case
      {"Campinas", "RS", 5},            // "Campinas" of SP is not the customer's city
      {"Santa Rita", "RS", 3},          // the exact name beats "Santa Rita do Sul"
      {"SANTA RITA DO", "RS", 2},
      {"Campinas", "", 4},              // no state: all cities, the exact name first
      {"Curitiba", "SC", 0},            // only in another state: a new city
      {"Pelotas", "RS", 0},
  };
  for (const auto& c : casos) {
    const int cidades = Contar("select count(*) from cidade");
    resposta = RespostaClienteTec(c.cidade, c.uf);
    ASSERT_TRUE(ExecutarComandoTEC("SolicitarClienteNome", "Turismo Sul")) << c.cidade;
    const int codcid = Contar("select codcid from cliente order by cod desc limit 1");
    if (c.codcid) {
      EXPECT_EQ(codcid, c.codcid) << c.cidade << " " << c.uf;
      EXPECT_EQ(Contar("select count(*) from cidade"), cidades) << c.cidade;
    } else {
      EXPECT_EQ(Contar("select count(*) from cidade"), cidades + 1) << c.cidade;
      EXPECT_EQ(Texto(QString("select cid || '/' || uf from cidade where cod = %1").arg(codcid)),
                QString("%1/%2").arg(c.cidade, c.uf));
    }
  }
  EXPECT_TRUE(pedido.endsWith("03-01 = Turismo Sul\r\n"));
}

TEST_F(TecTeste, GuiaEOkEmMinusculas) {
  resposta = {"00-00 = ok", "04-00 = 0077", "04-01 = Guia Novo"};
  ASSERT_TRUE(ExecutarComandoTEC("solicitarguia", "0077"));
  EXPECT_EQ(pedido, "00-00 = INF\r\n04-00 = 0077\r\n");
  EXPECT_EQ(Texto("select numgui || '|' || gui from guia where cod > 1"), "0077|Guia Novo");
}

TEST_F(TecTeste, ErroMostraNumeroETextoEApagaORetorno) {
  resposta = {"00-00 = ERRO", "00-01 = 7", "00-02 = Cliente bloqueado"};
  DialogosRoteiro dialogos;
  dialogos.EsperarMensagem("NUM.ERRO=", 1);
  EXPECT_FALSE(ExecutarComandoTEC("SolicitarClienteCNPJ", "04252011000110"));
  ASSERT_EQ(dialogos.Pedidos().size(), 1u);
  EXPECT_EQ(dialogos.Pedidos()[0].texto, "NUM.ERRO=7  ERRO=Cliente bloqueado");
  EXPECT_EQ(Contar("select count(*) from cliente"), 2);
  EXPECT_FALSE(Existe("TEC.RET"));
}

TEST_F(TecTeste, RespostaSemOkNemErroFalhaCaladaEGuardaORetorno) {
  resposta = {"00-00 = TALVEZ", "04-01 = Guia"};
  EXPECT_FALSE(ExecutarComandoTEC("SolicitarGuia", "1"));
  EXPECT_TRUE(Existe("TEC.RET"));
  EXPECT_EQ(Contar("select count(*) from guia"), 1);
}

TEST_F(TecTeste, SemOCompanheiroTomarOPedidoDesisteEmTresMinutos) {
  tomar = false;
  const QDateTime inicio = agora_;
  EXPECT_FALSE(ExecutarComandoTEC("SolicitarGuia", "1"));
  EXPECT_GT(inicio.msecsTo(agora_), 180000);
  EXPECT_LE(inicio.msecsTo(agora_), 181000);
  EXPECT_TRUE(Existe("TEC.ENV"));   // left for the next call to replace
  EXPECT_EQ(Contar("select count(*) from guia"), 1);
}

TEST_F(TecTeste, RetornoDeUmaTrocaAnteriorNaoValeParaANova) {
  GravarArquivoTec(trabalho_.filePath("TEC.RET"), "00-00 = OK\r\n04-00 = 1\r\n04-01 = Velho\r\n");
  escrever = false;
  DialogosRoteiro dialogos;
  dialogos.EsperarMensagem("", 1);
  EXPECT_FALSE(ExecutarComandoTEC("SolicitarGuia", "1"));
  ASSERT_EQ(dialogos.Pedidos().size(), 1u);
  EXPECT_TRUE(dialogos.Pedidos()[0].texto.contains("TEC.RET")) << dialogos.Pedidos()[0].texto.toStdString();
  EXPECT_EQ(Contar("select count(*) from guia"), 1);
}

TEST_F(TecTeste, ComandoDesconhecidoNaoGravaNadaEResponde) {
  EXPECT_TRUE(ExecutarComandoTEC("ConsultarSaldo", "1"));
  EXPECT_FALSE(Existe("TEC.ENV"));
  EXPECT_EQ(pedidos, 0);
}

TEST_F(TecTeste, RomaneioDeTresPedidosComEscolhaDoCliente) {
  CondicoesFalsas condicoes;
  condicoes.codigos = "100, 101,102";
  condicoes.parcelas = {{1, "42", QDate(2024, 3, 5), Decimal::DeDouble(1234.5)},
                        {999, "", QDate(2024, 4, 10), Decimal(100)},
                        {995, "77", QDate(2024, 5, 10), Decimal::DeDouble(50.25)},
                        {1001, "", QDate(2024, 6, 10), Decimal::DeDouble(0.5)}};
  RegistrarCondicoesPagamentoTEC(&condicoes);
  resposta = {"00-00 = OK", "06-01 = AUT-A", "06-02 = AUT-B", "06-03 = AUT-C"};
  DialogosRoteiro dialogos;
  dialogos.EsperarMensagem("Mais de um cliente", 1).EsperarValor("Informe o cliente", 1, "11");
  ASSERT_TRUE(ExecutarComandoTEC("EmitirRomaneio", ""));
  EXPECT_EQ(pedido, EsperadoTec("romaneio.env"));
  EXPECT_EQ(dialogos.Pedidos()[0].texto, "Informe qual cliente vai usar cheque|10-Ávila|11-Maria|10-Ávila|");
  EXPECT_EQ(Texto("select string_agg(cod || '=' || auttecsof, ',' order by cod) from pedsai"),
            "100=AUT-A,101=AUT-B,102=AUT-C");
}

TEST_F(TecTeste, RomaneioComCodigoQueNaoEhNumeroNaoEnviaNada) {
  CondicoesFalsas condicoes;
  condicoes.codigos = "100,101) or (1=1";
  RegistrarCondicoesPagamentoTEC(&condicoes);
  DialogosRoteiro dialogos;
  dialogos.EsperarMensagem("inválido", 1);
  EXPECT_FALSE(ExecutarComandoTEC("EmitirRomaneio", ""));
  EXPECT_EQ(pedidos, 0);
  EXPECT_FALSE(Existe("TEC.ENV"));
}

TEST_F(TecTeste, EmissaoDoConsignadoGuardaAAutorizacao) {
  resposta = {"00-00 = OK", "07-01 = AUT-CSG"};
  ASSERT_TRUE(ExecutarComandoTEC("EmissaoConsignado", "201\t1.234,50"));
  EXPECT_EQ(pedido, EsperadoTec("consignado_emissao.env"));
  EXPECT_EQ(Texto("select auttecsof from vencon where cod = 201"), "AUT-CSG");

  // A consignment that leaves ("S"): the value goes in 07-01; Maria has no
  // state registration and no guide.
  ASSERT_TRUE(ExecutarComandoTEC("EmissaoConsignado", "200\t10"));
  EXPECT_TRUE(pedido.contains("\r\n03-11 = ISENTO\r\n"));
  EXPECT_TRUE(pedido.endsWith("04-00 = \r\n07-00 = 11\r\n07-01 = 00000001000\r\n07-02 = 00000000000\r\n"
                              "07-03 = 00000000000\r\n"));
}

TEST_F(TecTeste, AcertoDoConsignadoEnviaOValorEmSeteTresENaoGrava) {
  resposta = {"00-00 = OK", "07-01 = NAO-GRAVAR"};
  ASSERT_TRUE(ExecutarComandoTEC("AcertoConsignado", "201\t99,9"));
  EXPECT_TRUE(pedido.endsWith("07-00 = 101\r\n07-01 = 00000000000\r\n07-02 = 00000000000\r\n07-03 = 00000009990\r\n"));
  EXPECT_EQ(Texto("select coalesce(auttecsof, '') from vencon where cod = 201"), "");
}

TEST_F(TecTeste, ProgramaDaConfiguracaoSoNaPastaDeTrabalho) {
  EXPECT_EQ(ProgramaTEC(), trabalho_.filePath("tec"));
  EXPECT_TRUE(ProgramaTECPresente());
  {
    TIni config("\\ini\\config.ini");
    config.WriteString("geral", "ProgramaTEC", "/usr/bin/companheiro");
  }
  EXPECT_EQ(ProgramaTEC(), trabalho_.filePath("companheiro"));   // a path in the setting is not followed
  EXPECT_FALSE(ProgramaTECPresente());
}

TEST_F(TecTeste, UmScriptDeVerdadeComoCompanheiro) {
  Relogio::DefinirDormir({});
  Relogio::DefinirAgora({});
  GravarArquivoTec(trabalho_.filePath("tec"),
                   "#!/bin/sh\n"
                   "grep -q '^04-00 = 0555' TEC.ENV || exit 1\n"
                   "printf '00-00 = OK\\r\\n04-00 = 0555\\r\\n04-01 = Guia do Script\\r\\n' > TEC.RET\n"
                   "rm -f TEC.ENV\n",
                   true);
  ASSERT_TRUE(ExecutarComandoTEC("SolicitarGuia", "0555"));
  EXPECT_EQ(Texto("select numgui || '|' || gui from guia where cod > 1"), "0555|Guia do Script");
  EXPECT_FALSE(Existe("TEC.RET"));
}

TEST(ValoresTec, DinheiroDatasContagensEChequesComoOCompanheiroLe) {
  EXPECT_EQ(ValorTEC(Decimal::DeDouble(1234.5)), "00000123450");
  EXPECT_EQ(ValorTEC(Decimal::DeDouble(-7.005)), "00000000701");   // sign dropped, halves away from zero
  EXPECT_EQ(ValorTEC(Decimal::DeDouble(1234567890.12)), "123456789012");   // longer: not cut
  EXPECT_EQ(DataTEC(QDate(2024, 3, 5)), "05032024");
  EXPECT_EQ(DataTEC(QDate()), "");
  EXPECT_EQ(DataDeTEC("05032024"), QDate(2024, 3, 5));
  EXPECT_FALSE(DataDeTEC("5032024").isValid());
  EXPECT_EQ(ContagemTEC(3), "03");
  EXPECT_EQ(ContagemTEC(123), "123");
  EXPECT_EQ(CgcDeTEC("52998224725"), "529.982.247-25");
  EXPECT_EQ(CgcDeTEC("04252011000110"), "04.252.011/0001-10");
  EXPECT_EQ(CgcDeTEC("123"), "");
  const struct {
    int banco;
    const char* cheque;
    const char* linha;
  } casos[] = {
      {1, "42", "001;000042;05032024;00000123450"},
      {999, "42", "000;000000;05032024;00000123450"},
      {989, "1234567", "989;1234567;05032024;00000123450"},
      {990, "42", "999;999999;05032024;00000123450"},
      {998, "42", "999;999999;05032024;00000123450"},
      {1001, "42", "999;999999;05032024;00000123450"},
  };
  for (const auto& c : casos)
    EXPECT_EQ(LinhaChequeTEC(c.banco, c.cheque, QDate(2024, 3, 5), Decimal::DeDouble(1234.5)), c.linha) << c.banco;
}

}  // namespace
