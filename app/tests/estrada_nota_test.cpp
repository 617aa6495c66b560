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
// form it shows; a second sale goes out as an NFC-e at once.  The month
// ends in the ICMS/IPI bookkeeping file, with the accounting module the
// installer switched on, read by a checker as strict as the validator.
#include <QDirIterator>
#include <QFileInfo>
#include <QComboBox>
#include <QTabWidget>

#include "app/tests/estrada_venda_teste.h"
#include "fiscal/sped/icmsipi/micmipi.h"
#include "fiscal/sped/icmsipi/tests/conferir_efd.h"
#include "foundation/geral/edit_find.h"
#include "foundation/geral/fin_ger.h"
#include "masterdata/taxes/cadcfo.h"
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
const char* const DireitosNota[] = {"CadNotFis", "CadNotFis.UsaNfeLoc", "CadPedSai.VisTotPed", "MovIcmIpi", "cadCFO"};
const char kSpedIcmIpi[] = "Fiscal|Sped Fiscal - ICMS/IPI";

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
  // into the user's store, the endpoint table and the schema package.
  void InstalarEstacao() { autoridade_rede::InstalarEstacaoNFe(pasta_.path(), peer_); }

  // "Faturamento > Configuração > Dados NF-e/NFS-e/NFC-e": the issuer
  // typed on "Emitente" (the city and state find the IBGE code and the
  // destination state), the certificate's serial number and password,
  // homologation on "WebService", the CSC on "NFC-e", "&Confirmar".
  void AjustarNFe() {
    dialogos.EsperarModal(QStringLiteral("fCliFor"), [](QWidget& w) {
      usuario::Ativar(w);
      auto* paginas = w.findChild<QTabWidget*>(QStringLiteral("pcDadNfe"));
      EXPECT_EQ(paginas->tabText(paginas->currentIndex()), QStringLiteral("Emitente"));
      const std::pair<const char*, QString> emitente[] = {
          {"CNPJ:", QStringLiteral("11.222.333/0001-81")}, {"Insc.Est.:", QStringLiteral("9044016688")},
          {"Razão Social:", QStringLiteral("Empresa Teste Ltda")}, {"Fantasia:", QStringLiteral("Teste")},
          {"Fone:", QStringLiteral("4133334444")},            {"CEP:", QStringLiteral("80010-000")},
          {"Logradouro:", QStringLiteral("Rua XV de Novembro")}, {"Número:", QStringLiteral("100")},
          {"Complemento:", QStringLiteral("Sala 2")},         {"Bairro:", QStringLiteral("Centro")},
          {"Cidade:", QStringLiteral("Curitiba")},             {"UF:", QStringLiteral("PR")}};
      for (const auto& [rotulo, valor] : emitente) usuario::DigitarNoRotulo(w, QString::fromUtf8(rotulo), valor);
      usuario::TeclaNoFoco(Qt::Key_Tab);
      // What a control named by its label shows (property: its text or
      // its chosen item).
      const auto mostra = [&w](const QString& rotulo, const char* propriedade) {
        QWidget* c = usuario::ControleDoRotulo(w, rotulo);
        return c ? c->property(propriedade).toString() : QString();
      };
      EXPECT_EQ(mostra(QStringLiteral("Cód. IBGE:"), "text"), QStringLiteral("4106902"));
      usuario::EscolherItem(qobject_cast<QComboBox*>(usuario::ControleDoRotulo(w, QStringLiteral("Regime Tributário:"))),
                            QStringLiteral("3 - Regime Normal"));
      usuario::EscolherPagina(*paginas, QStringLiteral("Certificado"));
      usuario::DigitarNoRotulo(w, QStringLiteral("Número de Série:"), CertificadosTesteDfe().serial);
      usuario::DigitarNoRotulo(w, QStringLiteral("Senha:"), QString::fromUtf8(CertificadosDfe::Senha()));
      usuario::EscolherPagina(*paginas, QStringLiteral("WebService"));
      EXPECT_EQ(mostra(QStringLiteral("Selecione UF de Destino:"), "currentText"), QStringLiteral("PR"));
      usuario::EscolherOpcao(w, QStringLiteral("Selecione o Ambiente de Destino"), QStringLiteral("Homologação"));
      usuario::EscolherPagina(*paginas, QStringLiteral("NFC-e"));
      usuario::DigitarNoRotulo(w, QStringLiteral("ID Token:"), QStringLiteral("000001"));
      usuario::DigitarNoRotulo(w, QStringLiteral("Token (CSC):"), QStringLiteral("CSCDETESTE0123456789"));
      for (QPushButton* b : w.findChildren<QPushButton*>())
        if (b->text() == QStringLiteral("&Confirmar")) usuario::Pressionar(b);
      return int(mrOk);
    });
    QAction* dados = Menu("Faturamento|Configuração|Dados NF-e/NFS-e/NFC-e");
    ASSERT_NE(dados, nullptr);
    dados->trigger();
    EXPECT_EQ(dialogos.Pendentes(), 0u);
    // What the window wrote is what the invoices read.
    const QString ajustes = QString::fromUtf8([] {
      QFile f(ResolverCaminho(Pg.ArqNFe));
      return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }());
    for (const QString& linha : {QStringLiteral("CodCidade=4106902"), QStringLiteral("Ambiente=1"),
                                 QStringLiteral("CRT=3"), QStringLiteral("Token=CSCDETESTE0123456789")})
      EXPECT_TRUE(ajustes.contains(linha)) << linha.toStdString() << "\n" << ajustes.toStdString();
  }

  // The peer answers every batch with its receipt and, during the
  // component's wait, the protocol of status cStat for what it received.
  void AutoridadeResponde(int cStat) {
    peer_.Responder(QStringLiteral("enviNFe"), {autoridade_rede::LoteRecebidoEnvio()});
    Relogio::DefinirDormir([this, cStat](int) { autoridade_rede::ResponderAoLoteEnviado(peer_, cStat); });
  }

  // "Cadastros > Faturamento > Código Fiscal da Operação e Prestação de
  // Serviço (CFOP)": on 5102 the products' fiscal class 01 picked in the
  // lookup, and under ICMS the rule of the sales in PR, 18 % on the whole
  // value, taxed in full.
  void RegrarIcms() {
    dialogos.EsperarModal(QStringLiteral("cadCFO"), [this](QWidget& w) {
      auto& f = static_cast<tcadCFO&>(w);
      usuario::Ativar(f);
      EXPECT_TRUE(f.p->Locate(QStringLiteral("CFO"), QStringLiteral("5102")));
      dialogos.EsperarModal(QStringLiteral("FinGer"), [](QWidget& b) {
        auto* busca = qobject_cast<TFinGer*>(&b);
        EXPECT_NE(busca, nullptr);
        if (!busca || !busca->DataSetAtual()) return int(mrCancel);
        EXPECT_TRUE(busca->DataSetAtual()->Locate(QStringLiteral("cod"), QStringLiteral("01")));
        return int(mrOk);
      });
      usuario::Pressionar(f.bInsCla);
      usuario::Pressionar(f.bInsReg);
      f.tConImp->FieldByName(QStringLiteral("CodUF"))->SetAsString(QStringLiteral("PR"));
      f.tConImp->FieldByName(QStringLiteral("Ali"))->SetAsFloat(18);
      f.tConImp->FieldByName(QStringLiteral("PorVal"))->SetAsFloat(100);
      f.tConImp->FieldByName(QStringLiteral("CodTriIcm"))->SetAsInteger(0);   // "00", taxed in full
      f.tConImp->Post();
      return usuario::Fechar(w);
    });
    Menu("Cadastros|Faturamento|Código Fiscal da Operação e Prestação de Serviço (CFOP)")->trigger();
    EXPECT_EQ(dialogos.Pendentes(), 0u);
    EXPECT_EQ(Texto(QStringLiteral("select string_agg(trim(codcfo) || '/' || codimp || '/' || trim(codclafis) || '/' || "
                                   "trim(coduf) || '/' || ali, ' ') from conimp")),
              QStringLiteral("5102/1/01/PR/18"));
  }

  // The accounting module's switch of the installation's first company,
  // where the installer writes it.
  void LigarContabil() {
    QFile config(pasta_.filePath(QStringLiteral("ini/config.ini")));
    ASSERT_TRUE(config.open(QIODevice::Append));
    config.write("\r\n[Instalacao.0]\r\nModContabil=1\r\n");
  }

  // The "Fiscal" menu, which the accounting module shows.
  bool Visivel(const char* caminho) {
    Assentar();
    QAction* a = AcaoDoMenu(*janela_, QString::fromUtf8(caminho).split(u'|'));
    return a && a->isVisible();
  }

  // "Fiscal > Sped Fiscal - ICMS/IPI": the month of the notes on "Geral"
  // with the revenue code, the accountant on "Contabilidade", "Gerar",
  // the folder; the file's text.
  QByteArray GerarSpedDoMes() {
    const QDate dia = QDate::fromString(Texto(QStringLiteral("select to_char(min(datemi), 'YYYY-MM-DD') from notfis")),
                                        Qt::ISODate);
    const QString inicio = QDate(dia.year(), dia.month(), 1).toString(QStringLiteral("dd/MM/yyyy"));
    const QString fim = QDate(dia.year(), dia.month(), dia.daysInMonth()).toString(QStringLiteral("dd/MM/yyyy"));
    const QString pasta = pasta_.filePath(QStringLiteral("sped"));
    EXPECT_TRUE(QDir().mkpath(pasta));
    dialogos.EsperarModal(QStringLiteral("MovIcmIpi"), [&](QWidget& w) {
      auto& f = static_cast<TMovIcmIpi&>(w);
      usuario::Ativar(f);
      usuario::Digitar(f.eDat->DatIni(), inicio);
      usuario::Digitar(f.eDat->DatFin(), fim);
      usuario::DigitarNoRotulo(w, QStringLiteral("Cód. Receita:"), QStringLiteral("046-2"));
      usuario::EscolherPagina(*f.pSpeIcmIpi, QStringLiteral("Contabilidade"));
      const std::pair<const char*, QString> contador[] = {
          {"Nome:", QStringLiteral("Maria Contadora")}, {"CPF:", QStringLiteral("52998224725")},
          {"CRC:", QStringLiteral("PR-012345/O-1")}, {"E-mail:", QStringLiteral("maria@contabil.com.br")},
          {"Código IBG Cidade:", QStringLiteral("4106902")}};
      for (const auto& [rotulo, valor] : contador) usuario::DigitarNoRotulo(w, QString::fromUtf8(rotulo), valor);
      dialogos.EsperarArquivo(QStringLiteral("Salvar o arquivo da Escrituração Fiscal Digital ICMS/IPI"), {pasta})
          .EsperarMensagem(QStringLiteral("Arquivo da Escrituração Fiscal Digital ICMS/IPI Gerado"), 2);
      usuario::Pressionar(f.bGer);
      return usuario::Fechar(w);
    });
    QAction* linha = Menu(kSpedIcmIpi);
    if (!linha) return {};
    linha->trigger();
    EXPECT_EQ(dialogos.Pendentes(), 0u);
    QFile arquivo(QDir(pasta).filePath(QStringLiteral("EFD_ICMS_IPI_%1_%2.txt")
                                           .arg(dia.month(), 2, 10, QLatin1Char('0'))
                                           .arg(dia.year())));
    EXPECT_TRUE(arquivo.open(QIODevice::ReadOnly)) << arquivo.fileName().toStdString();
    return arquivo.readAll();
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
        if (b->text() == QStringLiteral("&Enviar a Nota mesmo assim")) usuario::Pressionar(b);
      return int(mrOk);
    });
  }

  // "NFe": the "Faturar Venda" panel with CFOP 5102, "Confirmar"; the
  // note form shows the invoice made of the sale and the user sends it.
  void FaturarNFe(tcadPedSai& f) {
    dialogos.EsperarModal(QStringLiteral("fFat"), [&f](QWidget& w) {
      EXPECT_EQ(w.windowTitle(), QStringLiteral("Faturar Venda"));
      usuario::Digitar(f.eCodCfoFat, QStringLiteral("5102"));
      usuario::Digitar(f.eNatOpe, QStringLiteral("Venda de mercadoria"));
      for (QPushButton* b : w.findChildren<QPushButton*>())
        if (b->text() == QStringLiteral("&Confirmar")) usuario::Pressionar(b);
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
      return usuario::Fechar(w);
    });
    EsperarAvisoNcm();
    // The older form's menu says "Emitir NFe", the newer's "Faturar"; both
    // bars carry "NFe".
    EXPECT_EQ(f.Faturar1->text(), QString::fromLatin1(GetParam()) == QLatin1String("1") ? QStringLiteral("Faturar")
                                                                                      : QStringLiteral("Emitir NFe"));
    EXPECT_EQ(f.bFat->text(), QStringLiteral("NFe"));
    ASSERT_TRUE(f.bFat->isVisibleTo(&f));
    ASSERT_TRUE(f.bFat->isEnabled());
    usuario::Pressionar(f.bFat);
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
  Menu("Utilitários|Outros Utilitários|Cadastros Padrões|Cadastrar Itens Defaults")->trigger();
  EXPECT_EQ(Texto(QStringLiteral("select trim(desnotfis) from cfo where cfo = '5102'")),
            QStringLiteral("VENDA DE MERCADORIA ADQUIRIDA OU RECEBIDA DE TERCEIROS"));
  EXPECT_EQ(Texto(QStringLiteral("select pai from pais where cod = 1058")), QStringLiteral("Brasil"));
  ASSERT_NO_FATAL_FAILURE(InstalarEstacao());
  ASSERT_NO_FATAL_FAILURE(AjustarNFe());
  // A fresh installation keeps no fiscal books; the installer switches the
  // accounting module on, and the program started again shows them.
  EXPECT_FALSE(Visivel("Fiscal"));
  ASSERT_NO_FATAL_FAILURE(LigarContabil());
  ASSERT_NO_FATAL_FAILURE(Reiniciar());
  EXPECT_TRUE(Visivel("Fiscal"));
  ASSERT_NO_FATAL_FAILURE(CadastrarCliente());
  ASSERT_NO_FATAL_FAILURE(RegrarIcms());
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
  usuario::Pressionar(g->bGerNotFisConEle);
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

  // The month's ICMS/IPI file: the NF-e to the customer's CNPJ and the
  // NFC-e without participant, each with its key and its ICMS group.
  const QByteArray sped = GerarSpedDoMes();
  ASSERT_FALSE(sped.isEmpty());
  const QString faltas = FaltasLeiauteEfd(sped);
  EXPECT_TRUE(faltas.isEmpty()) << faltas.toStdString() << "\n" << sped.constData();
  const auto linhaC100 = [&sped](const QByteArray& inicio) {
    const qsizetype i = sped.indexOf("\r\n" + inicio);
    return i < 0 ? QByteArray() : sped.mid(i + 2, sped.indexOf("\r\n", i + 2) - i - 2);
  };
  const QByteArray nfe = linhaC100("|C100|1|0|11222333000181|55|00|1|" + notaVista_.toLatin1() + "|" + chave.toLatin1() + "|");
  EXPECT_TRUE(nfe.contains("|75,50|")) << sped.constData();
  EXPECT_FALSE(linhaC100("|C100|1|0||65|00|").isEmpty()) << sped.constData();
  EXPECT_TRUE(sped.contains("|" + chaveNfce.toLatin1() + "|")) << sped.constData();
  EXPECT_TRUE(sped.contains("\r\n|9900|C100|2|\r\n")) << sped.constData();
}

INSTANTIATE_TEST_SUITE_P(FormulariosVenda, EstradaNota, ::testing::Values("0", "1"));

}  // namespace
