// test-label: db
// The invoice form's output commands as a person uses them: the DANFE of an
// authorised note from its archived XML (guards, printer and copies, the
// PDF of AtivarPDF), the e-mail through the e-mail form when it is
// installed, the change of model and the copy report.
#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

#include "foundation/db/dataset.h"
#include "foundation/db/tests/qstring_gtest.h"
#include "foundation/ui/form.h"
#include "foundation/ui/radiogroup.h"
#include "foundation/ui/registro.h"
#include "invoicing/printing/relatorio_danfe.h"
#include "invoicing/tests/nota_formulario_teste.h"
#include "nfe/services/componente_nfe.h"
#include "nfe/services/notas_fiscais.h"
#include "testsupport/impressao_falsa.h"
#include "testsupport/saida_gravada.h"

namespace {

const QString ChaveFixture = QStringLiteral("35190511222333000181550010000001241123456791");

// The e-mail form of the fiscal-books module, as far as the invoice form
// fills it; what it was given is kept for the test.
class EmailFalso : public TForm {
  Q_OBJECT
  Q_PROPERTY(QString vModNotFis MEMBER vModNotFis)
public:
  explicit EmailFalso(QWidget* dono = nullptr) : TForm(dono) {
    for (const char* nome : {"eNotFisNum", "eMesAno", "eMail"}) {
      auto* e = new QLineEdit(this);
      e->setObjectName(QLatin1String(nome));
    }
  }
  QString vModNotFis;
  static inline QStringList recebidos;
  Q_INVOKABLE void BitBtn1Click() { recebidos << Resumo() + "/enviado"; }
  void showEvent(QShowEvent* e) override {
    recebidos << Resumo();
    TForm::showEvent(e);
  }
  QString Resumo() const {
    return vModNotFis + "/" + findChild<QLineEdit*>("eNotFisNum")->text() + "/" + findChild<QLineEdit*>("eMail")->text();
  }
};

// The printed-note report of the fiscal-books module: the notes it was
// asked to print.
class NotaImpressaFalsa : public TForm {
  Q_OBJECT
public:
  explicit NotaImpressaFalsa(QWidget* dono = nullptr) : TForm(dono) {}
  static inline QStringList impressas;
  Q_INVOKABLE void ImprimirNotaFiscal(int c, int funcao) { impressas << QStringLiteral("%1/%2").arg(c).arg(funcao); }
};

class ImpressaoNota : public NotaFormularioTeste {
protected:
  void SetUp() override {
    NotaFormularioTeste::SetUp();
    if (HasFatalFailure()) return;
    impressao.Adicionar("Laser");
    impressao.Adicionar("Jato");
    impressao.DefinirPadrao("Jato");
    GravarNFe("[Emitente]\r\nCnpj=11.222.333/0001-81\r\nUf=SP\r\n");
    Exec("insert into cliente (cod, raz, email) values (7, 'Ana', 'ana@cliente.com.br')");
    Exec("insert into forneced (cod, raz, email) values (7, 'Fornecedor', 'compras@fornecedor.com.br')");
    Exec("insert into notfis (c, cod, proter, mod, ser, cgcemi, razsoc, rua, cid, uf, cfop, natope, datemi, imp, can, "
         "sitnfe, codcli, clifor, codnumchaace) values (1, 124, 'P', '55', '001', '11222333000181', 'Ana', 'Rua', "
         "'Campinas', 'SP', '5102', 'Venda', '2026-06-15', 1, 0, '3', 7, 'C', '12345679')");
  }
  // The archived XML of the note the form shows, from a fixture.
  void Arquivar(FormNotaFiscal& f, const QString& fixture) {
    const QString pasta = pasta_() + "/Db/xml/" + f.vPasNot;
    QDir().mkpath(pasta);
    const QString destino = pasta + "/" + f.vPasNot + f.eChaAceNfe->text() + "-" + f.vPasNot + ".xml";
    QFile::remove(destino);
    ASSERT_TRUE(QFile::copy(PastaTeste::Fontes() + "/invoicing/tests/dados/" + fixture, destino));
  }
  QString pasta_() { return pasta->Arquivo(""); }
  void ConfigurarDanfe(const QString& texto) {
    QFile f(pasta->Arquivo("ini/NotFis55.ini"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(texto.toUtf8());
  }
  int PaginasImpressas() const {
    int n = 0;
    for (const TrabalhoGravado& t : gravadas.Trabalhos())
      if (t.tipo == TrabalhoGravado::Impressora) n += static_cast<int>(t.paginas.size());
    return n;
  }

  ImpressaoFalsa impressao;
  SaidasGravadas gravadas{false};
};

TEST_F(ImpressaoNota, DanfeSoDeNotaAutorizadaEComProtocolo) {
  Exec("update notfis set sitnfe = '5'");
  auto f = Abrir();
  dialogos.EsperarMensagem("Não pode imprimir", 1);
  f->DANFE1->trigger();
  EXPECT_EQ(dialogos.Pedidos().back().texto, "Nota Fiscal " + f->pSitNfeGetText());
  EXPECT_EQ(dialogos.Pedidos().back().figura, 1);
  Exec("update notfis set sitnfe = '3'");
  f->p->Refresh();
  Arquivar(*f, "nfceproc_sem_protocolo.xml");
  dialogos.EsperarMensagem("Você escolheu um xml que nao foi enviado pra receita estadual", 1);
  f->DANFE1->trigger();
  EXPECT_EQ(PaginasImpressas(), 0);
}

// The printer and copies of the print settings reach the job; with
// AtivarPDF the DANFE is also written to s.pdf in the print folder.
TEST_F(ImpressaoNota, DanfeNaImpressoraComCopiasEPdfDaImpressao) {
  ConfigurarDanfe("[Configuracoes]\r\nImpressora." + Pg.gNomeComputador + "=Laser\r\nQuantidadeCopias=2\r\n"
                  "AtivarPDF=1\r\n");
  QTemporaryDir impressos;
  const QString pastaAnterior = PastaImpressao;
  PastaImpressao = impressos.path();
  auto f = Abrir();
  Arquivar(*f, "nfeproc_regime_normal.xml");
  f->DANFE1->trigger();
  PastaImpressao = pastaAnterior;
  ASSERT_FALSE(gravadas.Trabalhos().empty());
  const TrabalhoGravado& t = gravadas.Trabalhos().front();
  EXPECT_EQ(t.pedido.impressora, "Laser");
  EXPECT_EQ(t.paginas.size(), 2u);   // one page, two copies
  EXPECT_TRUE(QFile::exists(impressos.path() + "/s.pdf"));
}

TEST_F(ImpressaoNota, FormularioAntigoUsaAImpressoraDoRelatorio) {
  ConfigurarDanfe("[Configuracoes]\r\nImpressora." + Pg.gNomeComputador + "=Laser\r\n");
  auto f = Abrir<tCadNotFis>();
  Arquivar(*f, "nfeproc_regime_normal.xml");
  f->VAZaNFe1->DANFE()->Impressora = "Jato";
  f->DANFE1->trigger();
  ASSERT_FALSE(gravadas.Trabalhos().empty());
  EXPECT_EQ(gravadas.Trabalhos().front().pedido.impressora, "Jato");
}

TEST_F(ImpressaoNota, EmailEscondidoSemOFormularioDoModulo) {
  auto f = Abrir();
  EXPECT_FALSE(f->EnviarEmailNFe1->isVisible());
  EXPECT_FALSE(f->Etiquetas1->isVisible());
  EXPECT_TRUE(f->DANFE1->isEnabled());
}

// A supplier's note takes the supplier's address; a missing PDF is made
// first; the form gets model, number and recipient.
TEST_F(ImpressaoNota, EmailDeNotaDeFornecedorFazOPdfQueFalta) {
  RegistrarFormulario<EmailFalso>("TformEnvEmailNFE");
  EmailFalso::recebidos.clear();
  Exec("update notfis set clifor = 'F'");
  auto f = Abrir();
  ASSERT_TRUE(f->EnviarEmailNFe1->isEnabled());
  dialogos.EsperarMensagem("Erro ao Enviar E-mail!", 1);
  f->EnviarEmailNFe1->trigger();
  EXPECT_TRUE(EmailFalso::recebidos.isEmpty());
  Arquivar(*f, "nfeproc_regime_normal.xml");
  dialogos.EsperarModal("", [](QWidget&) { return 1; });
  f->EnviarEmailNFe1->trigger();
  EXPECT_EQ(EmailFalso::recebidos, QStringList{"55/124/compras@fornecedor.com.br"});
  auto* danfe = dynamic_cast<RelatorioDanfe*>(f->VAZaNFe1->DANFE());
  ASSERT_NE(danfe, nullptr);
  // The PDF lies beside the archived XML, under the name printing looks for.
  EXPECT_TRUE(QFile::exists(pasta_() + "/Db/xml/NFe/" + ChaveFixture + ".pdf"));
  EXPECT_EQ(QDir::cleanPath(danfe->ArquivoPdf(f->VAZaNFe1->NotasFiscais().Items(0).NFe())),
            QDir::cleanPath(pasta_() + "/Db/xml/NFe/" + ChaveFixture + ".pdf"));
  f->EnviarEmailNotaCliente();
  EXPECT_EQ(EmailFalso::recebidos.last(), "55/124/compras@fornecedor.com.br/enviado");
}

TEST_F(ImpressaoNota, EmailDeNotaCanceladaRecusado) {
  RegistrarFormulario<EmailFalso>("TformEnvEmailNFE");
  Exec("update notfis set sitnfe = '5'");
  auto f = Abrir();
  dialogos.EsperarMensagem("Não pode enviar e-mail de nota fiscal cancelada.", 1);
  f->EnviarEmailNFe1->trigger();
}

// Model "04": folder "NFse", the series kept, only notes of model 04.
TEST_F(ImpressaoNota, TrocaDeModeloParaOutro) {
  Exec("insert into notfis (c, cod, proter, mod, ser, cgcemi, razsoc) values "
       "(2, 5, 'P', '04', '001', '11222333000181', 'Bia'), (3, 6, 'P', '04', '002', '11222333000181', 'Caio')");
  auto f = Abrir();
  const QString serie = gSerNotFis;
  dialogos.EsperarModal("fModNotFis", [&f](QWidget&) {
    f->rgModNotFis->SetItemIndex(3);
    f->eOutMod->setText("04");
    return int(mrOk);
  });
  f->rocarModelodeNota1->trigger();
  EXPECT_EQ(gModNotFis, "04");
  EXPECT_EQ(f->vPasNot, "NFse");
  EXPECT_EQ(gSerNotFis, serie);
  EXPECT_EQ(f->p->FieldByName("Cod")->AsInteger(), 5);
  EXPECT_EQ(f->p->RecordCount(), 1);
  EXPECT_EQ(f->VAZaNFe1->Configuracoes().Geral().ModeloDF(), TnfModeloDF::moNFe);
}

// A note of another model with two items: the copy report prints its bands
// and ValICMS sums every tax row of every item (IPI included).
TEST_F(ImpressaoNota, CopiaDaNotaSomaTodosOsImpostos) {
  Modelo("04");
  Exec("update notfis set mod = '04', sitnfe = null, imp = 0, valbru = 250, valliq = 250");
  Exec("insert into mercador (cod, codbar, mer) values (7, '200', 'Meia'), (8, '300', 'Cinto')");
  Exec("insert into itenotfi (cod, cnotfis, codnotfis, codmer, qua, valven) values "
       "(1, 1, 124, 7, 2, 50), (2, 1, 124, 8, 3, 50)");
  Exec("insert into impnf (coditenotfis, codimp, valimp) values (1, 1, 18), (1, 2, 10.5), (2, 1, 27), (2, 3, 1.25)");
  auto f = Abrir();
  ASSERT_TRUE(f->CopiadaNota1->isVisible());
  f->CopiadaNota1->trigger();
  ASSERT_EQ(gravadas.Trabalhos().size(), 1u);
  QByteArray paginas;
  for (const QStringList& pagina : gravadas.Trabalhos().front().paginas) paginas += pagina.join(u'\n').toUtf8() + "\n";
  EXPECT_TRUE(paginas.contains("56,75")) << paginas.toStdString();
  CompararComDourado(paginas, "invoicing/tests/dados/copia_nota.txt");
}

// The printed note asks, in order, about a printed note, an invalid CNPJ,
// no volume and no payment terms; "Não" to the first changes nothing.
TEST_F(ImpressaoNota, NotaImpressaPerguntaEmOrdem) {
  RegistrarFormulario<NotaImpressaFalsa>("Trel_nota");
  NotaImpressaFalsa::impressas.clear();
  MudarDireito("CadNotFis.AviSemVol", 1);
  MudarDireito("CadNotFis.AviSemConPag", 1);
  Modelo("04");
  Exec("update notfis set mod = '04', sitnfe = null, imp = 1, cgc = '11.111.111/1111-11'");
  auto f = Abrir();
  ASSERT_TRUE(f->NotaFiscal1->isVisible());
  dialogos.EsperarMensagem("Nota Fiscal já Impressa", 2);
  f->NotaFiscal1->trigger();
  EXPECT_TRUE(NotaImpressaFalsa::impressas.isEmpty());
  dialogos.EsperarMensagem("Nota Fiscal já Impressa", 1)
      .EsperarMensagem("CNPJ Inválido", 1)
      .EsperarMensagem("Nota Fiscal Sem Volume", 1)
      .EsperarMensagem("Nota Fiscal sem Condições de Pagamento", 1);
  f->NotaFiscal1->trigger();
  EXPECT_EQ(NotaImpressaFalsa::impressas, QStringList{"1/0"});
}

// "Intervalo" prints the notes of the range in number order through the
// printed note, in both forms; a missing initial number prints nothing.
TEST_F(ImpressaoNota, IntervaloImprimeAsNotasDaFaixaEmOrdem) {
  RegistrarFormulario<NotaImpressaFalsa>("Trel_nota");
  Modelo("04");
  Exec("update notfis set mod = '04', sitnfe = null, imp = 0, cgc = '11.222.333/0001-81'");
  for (int cod : {127, 125, 130})
    conexao->ExecSQL("insert into notfis (c, cod, proter, mod, ser, cgcemi, razsoc, rua, cid, uf, cfop, natope, "
                     "datemi, imp, can, codcli, clifor, cgc) select $1, $2, proter, mod, ser, cgcemi, razsoc, rua, "
                     "cid, uf, cfop, natope, datemi, 0, 0, codcli, clifor, cgc from notfis where c = 1",
                     {cod, cod});
  const auto faixa = [this](const QString& inicial, const QString& final_) {
    dialogos.EsperarModal("fImpNF", [inicial, final_](QWidget& w) {
      w.findChild<QLineEdit*>("eImpIni")->setText(inicial);
      w.findChild<QLineEdit*>("eImpFin")->setText(final_);
      w.findChild<QPushButton*>("bConImp")->click();
      return int(mrOk);
    });
  };
  for (bool antigo : {false, true}) {
    SCOPED_TRACE(antigo);
    NotaImpressaFalsa::impressas.clear();
    std::unique_ptr<FormNotaFiscal> f;
    if (antigo) f = Abrir<tCadNotFis>();
    else f = Abrir();
    ASSERT_TRUE(f->Intervalo1->isVisible());
    faixa("125", "129");
    f->Intervalo1->trigger();
    EXPECT_EQ(NotaImpressaFalsa::impressas, QStringList({"125/0", "127/0"}));
    NotaImpressaFalsa::impressas.clear();
    faixa("126", "130");
    f->Intervalo1->trigger();
    EXPECT_TRUE(NotaImpressaFalsa::impressas.isEmpty());
  }
}

}  // namespace

#include "impressao_nota_test.moc"
