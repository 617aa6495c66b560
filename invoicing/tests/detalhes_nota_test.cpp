// test-label: db
// Header details filled from the registers: the vehicle of the sale in the
// observation, and the IBGE code of the note's city from the register, the
// state's city file or the postal-code service (a local HTTP server of our
// own), stored once found.
#include <QDir>
#include <QFile>
#include <QPlainTextEdit>
#include <QPushButton>

#include "foundation/internet/transferencias.h"
#include "invoicing/form/cidade_ibge.h"
#include "invoicing/form/veiculo_nota.h"
#include "invoicing/tests/nota_cabecalho_teste.h"
#include "nfe/model/excecao_dfe.h"
#include "platform/curl_transferencias.h"
#include "testsupport/rede/http_falso.h"

namespace {

class DetalhesNota : public NotaCabecalhoTeste {
protected:
  void SetUp() override {
    NotaCabecalhoTeste::SetUp();
    if (HasFatalFailure()) return;
    anterior = InstalarTransferencias(&curl);
    QFile s(pasta->Arquivo("ini/servicos.ini"));
    ASSERT_TRUE(s.open(QIODevice::WriteOnly));
    s.write(("[Cep]\r\nEndereco=" + servidor.Url("") + "\r\nChave=chave-de-teste\r\n").toUtf8());
    s.close();
    QDir().mkpath(pasta->Arquivo("MunIBGE"));
    QFile m(pasta->Arquivo("MunIBGE/MunIBGE-UF41.txt"));
    ASSERT_TRUE(m.open(QIODevice::WriteOnly));
    m.write("4125506 São José dos Pinhais\r\n4116208 São José\r\n4106902 Curitiba\r\n");
  }
  void TearDown() override {
    InstalarTransferencias(anterior);
    NotaCabecalhoTeste::TearDown();
  }
  void Cidade(int cod, const char* cid, const char* uf, const char* codIbg) {
    conexao->ExecSQL("insert into cidade (cod, cid, uf, codibg, codpai) values ($1, $2, $3, nullif($4, '')::integer, "
                     "1058)",
                     {cod, QString::fromUtf8(cid), QString::fromLatin1(uf), QString::fromLatin1(codIbg)});
  }
  static int Codigo(const char* cid, const char* uf, const char* cep = "80000000", const char* mod = "55") {
    return CodigoCidadeIbge({QString::fromLatin1(mod), QString::fromUtf8(cid), QString::fromLatin1(uf),
                             QString::fromLatin1(cep)});
  }
  QString Guardado(int cod) { return Texto(QStringLiteral("select coalesce(codibg::text, '-') from cidade where cod = %1").arg(cod)); }

  ServidorHttpFalso servidor;
  TransferenciasCurl curl;
  TransferenciasInternet* anterior = nullptr;
};

TEST_F(DetalhesNota, VeiculoDaVendaNaObservacao) {
  for (const char* c : {"plavei", "modvei", "anovei", "kmvei", "marvei"})
    Exec(QStringLiteral("alter table pedsai add column %1 character varying(20)").arg(QLatin1String(c)));
  Exec("insert into pedsai (cod, plavei) values (12, 'ABC1234')");
  Exec("insert into pedsai (cod, plavei, modvei, anovei, kmvei, marvei) values (13, 'XYZ9876', 'Uno', '2010', "
       "'85000', 'Fiat')");
  Exec("insert into pedsai (cod) values (14)");
  const struct {
    const char* pedido;
    const char* obs;
    const char* esperado;
  } casos[] = {
      {"12", "Entrega rápida", "Entrega rápida\r\nVeiculo:  Placa: ABC1234"},
      {"12", "", "Veiculo:  Placa: ABC1234"},
      {"13", "", "Veiculo:  Placa: XYZ9876 Modelo: Uno Ano: 2010 Km: 85000 Marca: Fiat"},
      {"14", "Sem carro", "Sem carro"},
      {"99", "Sem venda", "Sem venda"},
      {"12,13", "", "Veiculo:  Placa: ABC1234"},
  };
  for (const auto& c : casos)
    EXPECT_EQ(CarregarDadosVeiculo(QString::fromLatin1(c.pedido), QString::fromUtf8(c.obs)), QString::fromUtf8(c.esperado))
        << c.pedido;
}

TEST_F(DetalhesNota, CodigoIbgeDoCadastroDoArquivoOuDoServico) {
  Cidade(1, "Curitiba", "PR", "4106902");
  Cidade(2, "Joinville", "SC", "4106902");
  Cidade(3, "Miami", "EX", "9999");
  // Read from the register, without the file.
  QFile::remove(pasta->Arquivo("MunIBGE/MunIBGE-UF41.txt"));
  EXPECT_EQ(Codigo("Curitiba", "PR"), 4106902);
  // A code of another state is emptied and found again in the state's file.
  EXPECT_EQ(Codigo("Joinville", "SC"), 4209102);
  EXPECT_EQ(Guardado(2), "4209102");
  // Abroad: 0, the code kept.
  EXPECT_EQ(Codigo("Miami", "EX"), 0);
  EXPECT_EQ(Guardado(3), "9999");
  // A consumer note without a city.
  EXPECT_EQ(CodigoCidadeIbge({QStringLiteral("65"), QString(), QString(), QString()}), 0);
  try {
    Codigo("Nenhuma", "PR");
    ADD_FAILURE();
  } catch (const EVAZaNFeException& e) {
    EXPECT_STREQ(e.what(), "Cidade não encontrada no cadastro de cidades");
  }
}

TEST_F(DetalhesNota, CodigoIbgeDoArquivoPeloNomeInteiro) {
  Cidade(4, "São José", "PR", "");
  Cidade(5, "São José dos Pinhais", "PR", "");
  EXPECT_EQ(Codigo("São José", "PR"), 4116208);
  EXPECT_EQ(Codigo("São José dos Pinhais", "PR"), 4125506);
  EXPECT_EQ(Guardado(4) + '/' + Guardado(5), "4116208/4125506");
  EXPECT_EQ(servidor.Pedidos().size(), 0u);
}

TEST_F(DetalhesNota, CodigoIbgeDoServicoGuardadoUmaVez) {
  Cidade(6, "Paranaguá", "PR", "");
  Cidade(7, "Lugar Nenhum", "PR", "");
  servidor.Servir("/web_cep.php",
                  "<?xml version=\"1.0\" encoding=\"utf-8\"?><webservicecep><retorno><ibge_municipio_verificador>"
                  "4118204</ibge_municipio_verificador></retorno></webservicecep>",
                  "text/xml");
  EXPECT_EQ(Codigo("Paranaguá", "PR", "83203000"), 4118204);
  EXPECT_EQ(Codigo("Paranaguá", "PR", "83203000"), 4118204);
  ASSERT_EQ(servidor.Pedidos().size(), 1u);
  const QByteArray pedido = servidor.Pedidos().front().caminho;
  EXPECT_TRUE(pedido.contains("cep=83203000")) << pedido.constData();
  EXPECT_TRUE(pedido.contains("formato=xml"));
  EXPECT_TRUE(pedido.contains("chave=chave-de-teste"));
  EXPECT_EQ(Guardado(6), "4118204");
  // Nothing found anywhere: the message names the city.
  servidor.Servir("/web_cep.php", "<webservicecep><retorno></retorno></webservicecep>", "text/xml");
  try {
    Codigo("Lugar Nenhum", "PR");
    ADD_FAILURE();
  } catch (const EVAZaNFeException& e) {
    EXPECT_STREQ(e.what(), "Entre em CADASTRO>CIDADE e preencha o campo CODIGO DO IBGE da cidade de Lugar Nenhum");
  }
  EXPECT_EQ(Guardado(7), "-");
}

TEST_F(DetalhesNota, EmbarqueECotacaoGravamNaNota) {
  Nota(1, 10);
  auto f = Abrir<tCadNotFisNew>();
  auto preencher = [](const char* nome, const char* valor, int resultado) {
    return [=](QWidget& w) {
      w.findChild<QLineEdit*>(QLatin1String(nome))->setText(QString::fromUtf8(valor));
      return resultado;
    };
  };
  dialogos.EsperarModal("fCliFor", [&](QWidget& w) {
    preencher("eUfEmb", "PR", 1)(w);
    return preencher("eLocEmb", "Porto de Paranaguá", 1)(w);
  });
  f->DeclaraodeExportao1->trigger();
  dialogos.EsperarModal("fCliFor", preencher("eValCotMoeEst", "5,4321", 1));
  f->Informarcotaodamoedaestrangeria1->trigger();
  EXPECT_EQ(Texto("select ufemb || '/' || locemb || '/' || cotdol::numeric(12,4)::text from notfis"),
            "PR/Porto de Paranaguá/5.4321");
  // Cancelled: nothing changes; a cancelled note refuses the rate.
  dialogos.EsperarModal("fCliFor", preencher("eValCotMoeEst", "9", 2));
  f->Informarcotaodamoedaestrangeria1->trigger();
  Exec("update notfis set sitnfe = 5");
  f->p->Refresh();
  dialogos.EsperarMensagem("Nota Fiscal Eletrônica Cancelada", 1);
  f->Informarcotaodamoedaestrangeria1->trigger();
  EXPECT_EQ(Texto("select cotdol::numeric(12,4)::text from notfis"), "5.4321");
  EXPECT_EQ(f->p->State(), TDataSetState::dsBrowse);
}

TEST_F(DetalhesNota, ObservacaoMostraAsMensagensDosCfops) {
  Exec("update cfo set men = 'Mensagem da venda' where cfo = '5102'");
  Nota(1, 10, "obs = 'Antes', valbru = 10, qua = 1");
  Item(1, 1, "1", "10");
  auto f = Abrir<tCadNotFisNew>();
  QString mostradas;
  dialogos.EsperarModal("", [&](QWidget& w) {
    mostradas = w.findChild<QPlainTextEdit*>("mMenFis")->toPlainText();
    w.findChild<QPlainTextEdit*>("mObsNotFis")->setPlainText("Depois");
    return 1;
  });
  f->Observao1->trigger();
  EXPECT_EQ(mostradas, "Mensagem da venda\n");
  EXPECT_EQ(Texto("select obs from notfis"), "Depois");
  EXPECT_FALSE(f->pObsNotFis->isVisible());
  // Cancelled: the remark stays; a printed note refuses the button.
  dialogos.EsperarModal("", [&](QWidget& w) {
    w.findChild<QPlainTextEdit*>("mObsNotFis")->setPlainText("Outra");
    return 2;
  });
  f->Observao1->trigger();
  Exec("update notfis set imp = 1");
  f->p->Refresh();
  dialogos.EsperarMensagem("Nota Fiscal já foi impressa.", 1);
  Tentar([&] { f->bAltObsNotFisClick(); });
  EXPECT_EQ(Texto("select obs from notfis"), "Depois");
  EXPECT_EQ(f->p->State(), TDataSetState::dsBrowse);
}

TEST_F(DetalhesNota, NotaDoProdutorPropostaEGravada) {
  Nota(1, 10, "cgc = '123.456.789-09'");
  auto f = Abrir<tCadNotFisNew>();
  QStringList propostos;
  auto texto = [](QWidget& w, const char* nome) { return w.findChild<QLineEdit*>(QLatin1String(nome))->text(); };
  dialogos.EsperarModal("fCliFor", [&](QWidget& w) {
    propostos << texto(w, "eUfRur") << texto(w, "eCgcRur") << texto(w, "eDatEmiRur") << texto(w, "eModRur");
    w.findChild<QLineEdit*>("eNumNotRur")->setText("77");
    w.findChild<QLineEdit*>("eSerRur")->setText("1");
    return 1;
  });
  f->DadosProdutorRural1->trigger();
  EXPECT_EQ(propostos, (QStringList{"SP", "123.456.789-09", "15/06/2026", "04"}));
  EXPECT_EQ(Texto("select uf || '/' || cgc || '/' || datemi || '/' || mod || '/' || ser || '/' || numnot "
                  "from dadprorur where cnotfis = 1"),
            "SP/123.456.789-09/2026-06-15/04/1/77");
  // The kept row fills the panel next time; an authorised note refuses.
  dialogos.EsperarModal("fCliFor", [&](QWidget& w) {
    propostos = QStringList{texto(w, "eNumNotRur"), texto(w, "eSerRur")};
    w.findChild<QLineEdit*>("eNumNotRur")->setText("78");
    return 1;
  });
  f->DadosProdutorRural1->trigger();
  EXPECT_EQ(propostos, (QStringList{"77", "1"}));
  EXPECT_EQ(Texto("select count(*) || '/' || max(numnot) from dadprorur"), "1/78");
  Exec("update notfis set sitnfe = 3");
  f->p->Refresh();
  dialogos.EsperarMensagem("Nota Fiscal Eletrônica Autorizada", 1);
  Tentar([&] { f->DadosProdutorRural1Click(); });
  EXPECT_EQ(Texto("select max(numnot) from dadprorur"), "78");
}

}  // namespace
