// test-label: net
// The invoices of a new shop's main road, on either sales form: after the
// first start the supervisor grants the invoicing rights (the requests
// answered in the workstation's own print folder), fills the standard
// rows with "Cadastrar Itens Defaults", and the workstation is installed
// for the NF-e as a user's (certificate in the user's store, the
// company's NF-e settings, the endpoint table at the local tax-authority
// peer, the schema package); the program is started again, as the user
// register asks.  A sale of two typed references, received, is invoiced
// with "NFe" through the "Faturar Venda" panel and sent from the note
// form it shows; a second sale goes out as an NFC-e at once.
#include <QDirIterator>
#include <QFileInfo>

#include "app/tests/estrada_venda_teste.h"
#include "foundation/ini/caminho.h"
#include "foundation/relogio.h"
#include "invoicing/form/cadnotfis.h"
#include "invoicing/nfe/arquivo_envio.h"
#include "nfe/model/fuso_horario.h"
#include "testsupport/impressao_falsa.h"
#include "testsupport/saida_gravada.h"
#include "testsupport/sefaz_falsa/autoridade_rede.h"
#include "testsupport/sefaz_falsa/certificados_dfe.h"
#include "testsupport/sefaz_falsa/sefaz_falsa.h"

namespace {

// The rights of invoicing beyond the road's, and the sight of posted sales
// (without it a received sale leaves the list).
const char* const DireitosNota[] = {"CadNotFis", "CadNotFis.UsaNfeLoc", "CadPedSai.VisTotPed"};

class EstradaNota : public EstradaVenda {
protected:
  void SetUp() override {
    fusoAnterior_.Assign(PegarTimeZoneConf());
    PegarTimeZoneConf().SetModoDeteccao(TTimeZoneModoDeteccao::tzPCN);
    impressao_.Adicionar(QStringLiteral("Laser"));
    impressao_.DefinirPadrao(QStringLiteral("Laser"));
    EstradaVenda::SetUp();
  }
  void TearDown() override {
    Relogio::DefinirDormir({});
    EstradaVenda::TearDown();
    PegarTimeZoneConf().Assign(fusoAnterior_);
  }

  // The workstation as its installer leaves it: the certificate imported
  // into the user's store; the NF-e settings where the running program
  // keeps them (a fresh installation works in company 0 until one is
  // chosen) naming it, homologation (the settings dialog's second option)
  // and the NFC-e's CSC.
  void InstalarEstacao() {
    autoridade_rede::InstalarEstacaoNFe(pasta_.path(), peer_);
    QFile ajustes(ResolverCaminho(Pg.ArqNFe));
    QDir().mkpath(QFileInfo(ajustes).absolutePath());
    ASSERT_TRUE(ajustes.open(QIODevice::WriteOnly)) << ajustes.fileName().toStdString();
    ajustes.write(QByteArray(autoridade_rede::AjustesRedeEnvio).replace("Ambiente=2", "Ambiente=1") +
                  "[Certificado]\r\nNumSerie=" + CertificadosTesteDfe().serial.toUtf8() + "\r\nSenha=" +
                  CertificadosDfe::Senha() + "\r\n[NFC-e]\r\nIdeToken=000001\r\nToken=CSCDETESTE0123456789\r\n");
  }

  // The peer answers every batch with its receipt and, during the
  // component's wait, the protocol of status cStat for what it received.
  void AutoridadeResponde(int cStat) {
    peer_.Responder(QStringLiteral("enviNFe"), {autoridade_rede::LoteRecebidoEnvio()});
    Relogio::DefinirDormir([this, cStat](int) { autoridade_rede::ResponderAoLoteEnviado(peer_, cStat); });
  }

  // The key of the last document the peer received.
  QString UltimaChave() {
    QString chave, digest;
    const QList<SefazFalsa::Pedido> pedidos = peer_.Pedidos();
    for (auto p = pedidos.crbegin(); p != pedidos.crend(); ++p)
      if (p->corpo.contains(QStringLiteral("enviNFe"))) {
        autoridade_rede::ChaveEDigestDocumento(p->corpo, chave, digest);
        break;
      }
    return chave;
  }

  // The jobs sent to a printer so far.
  int Impressos() const {
    int n = 0;
    for (const TrabalhoGravado& t : gravadas_.Trabalhos())
      if (t.tipo == TrabalhoGravado::Impressora) ++n;
    return n;
  }

  // A file of that name anywhere in the program folder.
  QString Achar(const QString& nome) {
    QDirIterator it(pasta_.path(), {nome}, QDir::Files, QDirIterator::Subdirectories);
    return it.hasNext() ? it.next() : QString();
  }

  // The archived document of the key: the sale's total, the authority's
  // protocol.
  void ConferirArquivo(const QString& pasta, const QString& chave) {
    QFile xml(ArquivoXmlEnvio(pasta, chave));
    ASSERT_TRUE(xml.open(QIODevice::ReadOnly)) << xml.fileName().toStdString();
    const QString texto = QString::fromUtf8(xml.readAll());
    EXPECT_TRUE(texto.contains(QStringLiteral("<nfeProc"))) << texto.left(300).toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral("<nProt>141260000000001</nProt>")));
    EXPECT_TRUE(texto.contains(QStringLiteral("<vNF>75.50</vNF>")));
  }

  // A fresh installation has no NCM table (it comes from the download
  // server): the preparation lists the products and the user sends anyway.
  void EsperarAvisoNcm() {
    dialogos.EsperarModal(QStringLiteral("fCliFor"), [](QWidget& w) {
      EXPECT_EQ(w.windowTitle(), QStringLiteral("Aviso de NCM incorreto ou vazio no produto"));
      for (QPushButton* b : w.findChildren<QPushButton*>())
        if (b->text() == QStringLiteral("&Enviar a Nota mesmo assim")) b->click();
      return int(mrOk);
    });
  }

  // "NFe": the "Faturar Venda" panel with CFOP 5102, "Confirmar"; the
  // note form shows the invoice made of the sale and the user sends it.
  void FaturarNFe(tcadPedSai& f) {
    dialogos.EsperarModal(QStringLiteral("fFat"), [&f](QWidget& w) {
      EXPECT_EQ(w.windowTitle(), QStringLiteral("Faturar Venda"));
      f.eCodCfoFat->setText(QStringLiteral("5102"));
      f.eNatOpe->setText(QStringLiteral("Venda de mercadoria"));
      for (QPushButton* b : w.findChildren<QPushButton*>())
        if (b->text() == QStringLiteral("&Confirmar")) b->click();
      return int(mrOk);
    });
    dialogos.EsperarModal(QString(), [this](QWidget& w) {
      auto* nota = qobject_cast<FormNotaFiscal*>(&w);
      if (!nota) {
        ADD_FAILURE() << "no lugar da nota: " << w.metaObject()->className();
        return int(mrCancel);
      }
      notaVista_ = nota->p->FieldByName(QStringLiteral("Cod"))->AsString();
      nota->EnviarNFe1->trigger();
      situacaoVista_ = nota->lSitNfe->text();
      return int(mrOk);
    });
    EsperarAvisoNcm();
    // The older form's menu says "Emitir NFe", the newer's "Faturar"; both
    // bars carry "NFe".
    EXPECT_EQ(f.Faturar1->text(), QString::fromLatin1(GetParam()) == QLatin1String("1") ? QStringLiteral("Faturar")
                                                                                      : QStringLiteral("Emitir NFe"));
    EXPECT_EQ(f.bFat->text(), QStringLiteral("NFe"));
    ASSERT_TRUE(f.bFat->isVisibleTo(&f));
    ASSERT_TRUE(f.bFat->isEnabled());
    f.bFat->click();
  }

  TTimeZoneConf fusoAnterior_;
  autoridade_rede::DadosUsuarioTeste dadosUsuario_;
  ImpressaoFalsa impressao_;
  SaidasGravadas gravadas_{false};
  SefazFalsa peer_{CertificadosTesteDfe().servidor, CertificadosTesteDfe().chaveServidor, CertificadosTesteDfe().ca};
  QString notaVista_, situacaoVista_;
};

TEST_P(EstradaNota, DaVendaANotaFiscal) {
  ASSERT_NO_FATAL_FAILURE(PrimeiraPartida());
  QStringList direitos;
  for (const char* d : DireitosEstrada) direitos << QLatin1String(d);
  for (const char* d : DireitosNota) direitos << QLatin1String(d);
  Conceder(direitos);
  // "Outros Utilitários > Cadastros Padrões > Cadastrar Itens Defaults".
  dialogos.EsperarMensagem(QStringLiteral("Os itens padrões foram cadastrados."), 1);
  Menu("CadastrarItensDefaults1")->trigger();
  EXPECT_EQ(Texto(QStringLiteral("select trim(desnotfis) from cfo where cfo = '5102'")),
            QStringLiteral("VENDA DE MERCADORIA ADQUIRIDA OU RECEBIDA DE TERCEIROS"));
  EXPECT_EQ(Texto(QStringLiteral("select pai from pais where cod = 1058")), QStringLiteral("Brasil"));
  ASSERT_NO_FATAL_FAILURE(InstalarEstacao());
  ASSERT_NO_FATAL_FAILURE(Reiniciar());
  ASSERT_NO_FATAL_FAILURE(CadastrarCliente());
  // The invoice asks each product's origin and ICMS situation, chosen among
  // the standard rows: national, taxed in full.
  const QList<std::pair<QString, QString>> fiscais = {{QStringLiteral("CodOriMer"), QStringLiteral("0")},
                                                      {QStringLiteral("CodTriIcm"), QStringLiteral("00")}};
  CadastrarProduto(QStringLiteral("200"), QStringLiteral("Meia"), QStringLiteral("20"), fiscais);
  CadastrarProduto(QStringLiteral("300"), QStringLiteral("Camiseta"), QStringLiteral("35,50"), fiscais);

  // The sale, its two instalments, "Receber", then "NFe".
  tcadPedSai* f = RegistrarVenda();
  ASSERT_NE(f, nullptr);
  const QString venda = Texto(QStringLiteral("select max(cod) from pedsai"));
  ASSERT_NO_FATAL_FAILURE(Parcelar(*f));
  Receber(*f);
  EXPECT_EQ(dialogos.Pendentes(), 0u);
  AutoridadeResponde(100);
  ASSERT_NO_FATAL_FAILURE(FaturarNFe(*f));
  EXPECT_EQ(dialogos.Pendentes(), 0u);
  EXPECT_EQ(situacaoVista_, QStringLiteral("Autorizado o Uso"));
  EXPECT_EQ(Texto(QStringLiteral("select notfisimp from pedsai where cod = ") + venda), QStringLiteral("1"));
  EXPECT_EQ(Texto(QStringLiteral("select n.mod || '/' || n.sitnfe || '/' || n.cod from notfis n join notfismov m on "
                                 "m.cnotfis = n.c where m.codtipmov = 2 and m.codmov = ") + venda),
            QStringLiteral("55/3/") + notaVista_);
  const QString chave = UltimaChave();
  ASSERT_EQ(chave.size(), 44);
  ConferirArquivo(QStringLiteral("NFe"), chave);
  EXPECT_FALSE(Achar(chave + QStringLiteral("*.pdf")).isEmpty()) << "sem o PDF do DANFE";
  EXPECT_EQ(Impressos(), 1);   // the DANFE, to the workstation's printer

  // A counter sale: "NFCe", no CPF; the document goes at once and its
  // DANFCE to the printer.
  tcadPedSai* g = RegistrarVenda();
  ASSERT_NE(g, nullptr);
  const QString balcao = Texto(QStringLiteral("select max(cod) from pedsai"));
  ASSERT_NE(balcao, venda);
  dialogos.EsperarValor(QStringLiteral("Informar CPF"), int(mrOk), QString());
  EsperarAvisoNcm();
  ASSERT_TRUE(g->bGerNotFisConEle->isVisibleTo(g));
  g->bGerNotFisConEle->click();
  EXPECT_EQ(dialogos.Pendentes(), 0u);
  EXPECT_EQ(Texto(QStringLiteral("select notfisimp from pedsai where cod = ") + balcao), QStringLiteral("1"));
  // The NF-e tied to its sale; an NFC-e is not (only model 55 notes keep
  // the link).
  EXPECT_EQ(Texto(QStringLiteral("select string_agg(n.mod || '/' || n.sitnfe || '/' || coalesce(m.codmov::text, '-'), "
                                 "' ' order by n.c) from notfis n left join notfismov m on m.cnotfis = n.c and "
                                 "m.codtipmov = 2")),
            QStringLiteral("55/3/") + venda + QStringLiteral(" 65/3/-"));
  const QString chaveNfce = UltimaChave();
  ASSERT_NE(chaveNfce, chave);
  ConferirArquivo(QStringLiteral("NFCe"), chaveNfce);
  EXPECT_EQ(Impressos(), 2);
}

INSTANTIATE_TEST_SUITE_P(FormulariosVenda, EstradaNota, ::testing::Values("0", "1"));

}  // namespace
