// test-label: db
// The slip form as its openers use it (created by class name, given the
// instalment codes, the account typed): the checks of "Gerar", the titles
// and the assignor it builds, the numbering from the wallet, the grouping,
// and the output to a printer and to one PDF, on a real database.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QCheckBox>
#include <QComboBox>
#include <QTableWidget>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "business/tests/banco_financeiro.h"
#include "finance/collection/registro_cobranca.h"
#include "finance/collection/relimpbol.h"
#include "finance/collection/saida_boletos.h"
#include "foundation/geral/criar_formulario.h"
#include "foundation/geral/permissoes.h"
#include "foundation/sessao/sessao.h"
#include "foundation/sessao/opcoes_receber.h"
#include "testsupport/dialogos_roteiro.h"
#include "testsupport/modulos_teste.h"
#include "testsupport/saida_gravada.h"

namespace {

class RelImpBolTeste : public BancoFinanceiro {
protected:
  void SetUp() override {
    BancoFinanceiro::SetUp();
    if (HasFatalFailure()) return;
    RegistrarFormulariosCobranca();
    Relogio::DefinirAgora([] { return QDateTime(QDate(2026, 3, 5), QTime(14, 30)); });
    pastaImpressao_ = PastaImpressao;
    ASSERT_TRUE(impressao.isValid());
    PastaImpressao = impressao.path();
    Preparar(QStringLiteral(
        "insert into banco (cod, ban) values (237, 'Bradesco'), (1, 'Banco do Brasil');"
        "insert into cidade (cod, cid, uf) values (1, 'Curitiba', 'PR');"
        "insert into cc (cod, codban, age, cc, ccdig, ced, ceddig, raz, cgc, fon, rua, locpag, razsocava, ativo) values"
        " (4, 237, '1234', '98765', '4', '7654321', '3', 'Comércio Ltda.', '12.345.678/0001-95', '4133334444',"
        " 'Rua B, 2', 'PAGÁVEL EM QUALQUER AGÊNCIA', 'Avalista SA', 1);"
        "insert into carcobcc (codcc, car, pronumbol, ced, digced, modser, ace, insbol) values"
        " (4, '09', '00000000100', '123456', '9', '1', 'S', 'Não receber após 30 dias');"
        "insert into cliente (cod, cgc, raz, rua, bai, codcid, cep, email) values"
        " (112, '12345678909', 'Ana Souza', 'Rua A, 1', 'Centro', 1, '80010000', 'ana@exemplo.com'),"
        " (12, '98765432100', 'Bruno Lima', 'Rua C, 3', 'Batel', 1, '80020000', null);"
        "insert into receber (cod, codcli, datemi, doc) values (1, 112, '2026-03-01', '1234'),"
        " (2, 12, '2026-03-02', null);"
        "insert into parrec (cod, codrec, numpar, vlrpag, datven, datpro, valblopro, obs, pag) values"
        " (101, 1, '02', 100, '2026-04-10', null, null, null, 0),"
        " (102, 1, '03', 140, '2026-05-10', '2026-05-20', 150, null, 0),"
        " (201, 2, '1', 80, '2026-04-15', null, null, 'Entregar na portaria', 0);"
        "insert into dadcobrec (codparrec, valblo) values (102, 2.5)"));
  }
  void TearDown() override {
    PastaImpressao = pastaImpressao_;
    for (auto& f : formularios) delete f.data();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    BancoFinanceiro::TearDown();
  }
  // The form as the receivables list opens it, the account typed.
  trelImpBol& Abrir(const QString& codigos, const QString& conta = QStringLiteral("4")) {
    auto* f = qobject_cast<trelImpBol*>(CriarFormulario(QStringLiteral("trelImpBol")));
    EXPECT_NE(f, nullptr);
    formularios.emplace_back(f);
    f->setProperty("pCodParRec", codigos);
    if (!conta.isEmpty()) f->eCodCc->setText(conta);
    return *f;
  }
  QString Numeros() {
    return Texto("select string_agg(cod || ':' || coalesce(trim(numblo), '-'), ' ' order by cod) from parrec");
  }
  QString Proximo() { return Texto("select trim(pronumbol) from carcobcc where codcc = 4"); }
  static QString Linha(const TituloBoleto& t) {
    return QStringList{t.NomeSacado, t.SeuNumero, t.DataVencimento.toString("dd/MM/yyyy"), t.DataDocumento.toString("dd/MM/yyyy"),
                       t.ValorDocumento.Formatar(2), t.NossoNumero, t.Carteira, t.Aceite, t.Parcela,
                       QString::number(t.CodigoCliente), t.CPFCGC, t.Rua, t.Bairro, t.CEP, t.Cidade, t.Estado, t.EMail,
                       t.Avalista}
        .join(';');
  }

  QTemporaryDir impressao;
  DialogosRoteiro dialogos;
  std::vector<QPointer<trelImpBol>> formularios;

private:
  QString pastaImpressao_;
};

TEST_F(RelImpBolTeste, GerarMontaTitulosNumeraECedente) {
  trelImpBol& f = Abrir(QStringLiteral("101|102|201|"));
  EXPECT_EQ(f.windowTitle(), "Imprimir Boleto");
  EXPECT_EQ(f.eBan->text(), "Bradesco");
  EXPECT_EQ(f.eCar->text(), "09");   // the account's only wallet
  EXPECT_EQ(f.eModSer->text(), "1");
  EXPECT_TRUE(f.eModSer->isHidden());   // one modality: nothing to choose
  EXPECT_EQ(f.ProBol, "00000000100");
  EXPECT_FALSE(f.bImp->isEnabled());
  f.Button1->click();
  EXPECT_TRUE(f.bImp->isEnabled());
  ASSERT_EQ(f.Titulos().size(), 3u);
  EXPECT_EQ(Linha(f.Titulos()[0]), "Ana Souza;1234/02;10/04/2026;01/03/2026;100,00;00000000100;09;S;101;112;"
                                   "12345678909;Rua A, 1;Centro;80010000;Curitiba;PR;ana@exemplo.com;Avalista SA");
  EXPECT_EQ(Linha(f.Titulos()[1]), "Ana Souza;1234/03;20/05/2026;01/03/2026;152,50;00000000101;09;S;102;112;"
                                   "12345678909;Rua A, 1;Centro;80010000;Curitiba;PR;ana@exemplo.com;Avalista SA");
  EXPECT_EQ(Linha(f.Titulos()[2]), "Bruno Lima;201;15/04/2026;02/03/2026;80,00;00000000102;09;S;201;12;"
                                   "98765432100;Rua C, 3;Batel;80020000;Curitiba;PR;;Avalista SA");
  EXPECT_EQ(f.Titulos()[0].Observacoes, "Não receber após 30 dias");
  EXPECT_EQ(f.Titulos()[1].Observacoes,
            "Não receber após 30 dias\r\nBoleto Prorrogado Valor Original= 140,00 com vencimento em: 10/05/2026"
            "\r\nCusta do boleto: R$ 2,50");
  EXPECT_EQ(f.Titulos()[2].Observacoes, "Não receber após 30 dias\r\nObs Entregar na portaria");
  // Customer 12 after customer 112: both listed once.
  EXPECT_EQ(f.vCli, "112,12");
  EXPECT_EQ(Numeros(), "101:00000000100 102:00000000101 201:00000000102");
  EXPECT_EQ(Proximo(), "00000000103");
  EXPECT_EQ(f.DBGrid1->rowCount(), 3);
  EXPECT_EQ(f.DBGrid1->horizontalHeaderItem(0)->text(), "Sacado");
  const CedenteBoleto& c = f.Cedente();
  EXPECT_EQ(QStringList({c.CedenteNome, c.BancoCodigo, c.AgenciaCodigo, c.ContaNumero, c.ContaNumeroDigito,
                         c.CedenteCodigo, c.CedenteCodigoDigito, c.Modalidade, c.telefone, c.LocalPagamento})
                .join(';'),
            "Comércio Ltda.;237;1234;98765;4;123456;0;1;4133334444;PAGÁVEL EM QUALQUER AGÊNCIA");

  // A second "Gerar" finds the instalments numbered and keeps the numbers.
  f.Button1->click();
  EXPECT_EQ(Numeros(), "101:00000000100 102:00000000101 201:00000000102");
  EXPECT_EQ(Proximo(), "00000000103");
}

TEST_F(RelImpBolTeste, DireitoDeImprimirPelaConta) {
  // User 5 with access control on: the form's key granted, the account's
  // right as the catalogue gives it.
  for (const bool permitido : {false, true}) {
    SCOPED_TRACE(permitido);
    Executar("delete from cadastro");
    conexao->ExecSQL("insert into cadastro (des, mod, cad, valdef) values ('ImpBol', 'Financeiro', 'ImpBol', 1),"
                     " ('Conta 4', 'Financeiro', 'ImpBol.Mov-4', $1)",
                     {permitido ? 1 : 0});
    Pg.gCodUsuario = "5";
    ControlarAcesso = true;
    LiberarConsultasPermissao();
    trelImpBol& f = Abrir(QStringLiteral("201|"));
    if (!permitido) dialogos.EsperarMensagem("Você não tem permissão para imprimir boletos por essa conta", 1);
    f.Button1->click();
    EXPECT_EQ(f.Titulos().size(), permitido ? 1u : 0u);
    EXPECT_EQ(f.bImp->isEnabled(), permitido);
    EXPECT_EQ(Numeros(), permitido ? "101:- 102:- 201:00000000100" : "101:- 102:- 201:-");
  }
  ControlarAcesso = false;
  LiberarConsultasPermissao();
}

TEST_F(RelImpBolTeste, DigitoDoCedenteDaCarteira) {
  EXPECT_EQ(DigitoCedenteCarteira("123456", "9"), "0");   // recomputed
  EXPECT_EQ(DigitoCedenteCarteira("654321", "5"), "9");
  EXPECT_EQ(DigitoCedenteCarteira("1234567", "9"), "9");  // kept
}

TEST_F(RelImpBolTeste, ConferenciasDeGerarUltimoMotivoVence) {
  Preparar("insert into cc (cod, codban, raz, ativo) values (5, 237, 'Inativa', 0), (6, 237, 'Sem Numero', 1),"
           " (7, 1, 'Brasil', 1);"
           "insert into carcobcc (codcc, car, pronumbol, insbol) values (5, '09', '1', 'x'), (6, '09', null, 'x'),"
           " (7, '11', '1', 'x')");
  struct Caso {
    const char* conta;
    const char* carteira;
    const char* motivo;
  } casos[] = {
      {"", "", "Não informou a conta corrente."},
      // An unknown account has no wallet either: the later reasons replace it.
      {"99", "09", "Nosso número não existe para esta carteira, entre em cadastro>conta corrente e verifique."},
      {"5", "09", "A Conta foi excluída do cadastro, entre em cadastro>conta corrente e verifique."},
      // Without a wallet there is no next number either: the later reason shows.
      {"4", "77", "Nosso número não existe para esta carteira, entre em cadastro>conta corrente e verifique."},
      {"6", "09", "Nosso número não existe para esta carteira, entre em cadastro>conta corrente e verifique."},
      {"7", "11", "Carteira 11 do Banco do Brasil não permite emissão de boleto"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.conta);
    trelImpBol& f = Abrir(QStringLiteral("101|"), QString::fromUtf8(c.conta));
    f.eCar->setText(QString::fromUtf8(c.carteira));
    dialogos.EsperarMensagem(QString::fromUtf8(c.motivo), 1);
    f.Button1->click();
    EXPECT_FALSE(f.bImp->isEnabled());
    EXPECT_TRUE(f.Titulos().empty());
  }
  EXPECT_EQ(Numeros(), "101:- 102:- 201:-");
  EXPECT_EQ(dialogos.Pendentes(), 0u);
}

TEST_F(RelImpBolTeste, LoteComOutraCarteiraNaoGeraTitulos) {
  Preparar("insert into dadcobrec (codparrec, car) values (201, '11')");
  trelImpBol& f = Abrir(QStringLiteral("101|201|"));
  dialogos.EsperarMensagem("Parcela(1 - Bruno Lima ) com carteira(11) diferente da carteira(09), Confira nos dados", 1);
  f.Button1->click();
  EXPECT_TRUE(f.Titulos().empty());
  EXPECT_EQ(Numeros(), "101:- 102:- 201:-");
}

TEST_F(RelImpBolTeste, AgruparJuntaMesmoSacadoEVencimento) {
  Preparar("insert into parrec (cod, codrec, numpar, vlrpag, datven, pag) values (103, 1, '04', 50, '2026-04-10', 0)");
  trelImpBol& f = Abrir(QStringLiteral("101|103|201|"));
  f.cbAgrBol->setChecked(true);
  f.Button1->click();
  ASSERT_EQ(f.Titulos().size(), 2u);
  const TituloBoleto& a = f.Titulos()[0];
  EXPECT_EQ(a.SeuNumero, "AGRUPADA");
  EXPECT_EQ(a.ValorDocumento.Formatar(2), "150,00");
  EXPECT_EQ(a.Parcela, "101,103");
  EXPECT_TRUE(a.Observacoes.endsWith("\n\rAgrupou as contas  1234/02   1234/04")) << a.Observacoes.toStdString();
  // One number for both, the wallet advanced once for the slip.
  EXPECT_EQ(Numeros(), "101:00000000100 102:- 103:00000000100 201:00000000101");
  EXPECT_EQ(Proximo(), "00000000102");
}

TEST_F(RelImpBolTeste, AgruparRecusaParcelaJaNumerada) {
  Preparar("insert into parrec (cod, codrec, numpar, vlrpag, datven, numblo, pag) values"
           " (103, 1, '04', 50, '2026-04-10', '00000000055', 0)");
  trelImpBol& f = Abrir(QStringLiteral("101|103|"));
  f.cbAgrBol->setChecked(true);
  dialogos.EsperarMensagem("A parcela do cliente Ana Souza com vencimento em 10/04/2026 no valor de 50,00 já tem "
                           "boleto impresso",
                           1);
  f.Button1->click();
  ASSERT_EQ(f.Titulos().size(), 2u);
  EXPECT_EQ(Numeros(), "101:00000000100 102:- 103:00000000055 201:-");
}

TEST_F(RelImpBolTeste, AgruparQuarentaOuMaisNumeraTodas) {
  // 45 instalments of one payer on two due dates: two slips, every
  // instalment numbered with its slip's number.
  QStringList linhas, codigos;
  for (int i = 0; i < 45; ++i) {
    const int cod = 300 + i;
    linhas << QStringLiteral("(%1, 1, '%2', 10, '%3', 0)").arg(cod).arg(i).arg(i < 20 ? "2026-06-10" : "2026-07-10");
    codigos << QString::number(cod);
  }
  Preparar("insert into parrec (cod, codrec, numpar, vlrpag, datven, pag) values " + linhas.join(','));
  trelImpBol& f = Abrir(codigos.join('|') + '|');
  f.cbAgrBol->setChecked(true);
  f.Button1->click();
  ASSERT_EQ(f.Titulos().size(), 2u);
  EXPECT_EQ(f.Titulos()[0].ValorDocumento.Formatar(2), "200,00");
  EXPECT_EQ(f.Titulos()[1].ValorDocumento.Formatar(2), "250,00");
  EXPECT_EQ(Texto("select count(distinct numblo) || '/' || count(*) from parrec where cod >= 300 and numblo is not null"),
            "2/45");
  EXPECT_EQ(Proximo(), "00000000102");
}

TEST_F(RelImpBolTeste, PdfNaPastaDeImpressaoPorLayout) {
  struct Caso {
    int tipo;
    int paginas;
  } casos[] = {{1, 3}, {2, 2}, {3, 1}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.tipo);
    trelImpBol& f = Abrir(QStringLiteral("101|102|201|"));
    f.Button1->click();
    f.vBolPag = c.tipo;
    f.cbAtiPdf->setChecked(true);
    SaidasGravadas gravadas;
    dialogos.EsperarMensagem("cadastre seu email", 1).EsperarMensagem("s.pdf", 1);
    f.bImp->click();
    const QString pdf = impressao.filePath("s.pdf");
    ASSERT_TRUE(QFile::exists(pdf));
    ASSERT_EQ(gravadas.Trabalhos().size(), 1u);
    EXPECT_EQ(gravadas.Trabalhos()[0].tipo, TrabalhoGravado::Pdf);
    QProcess texto;
    texto.start("pdftotext", {"-layout", pdf, "-"});
    ASSERT_TRUE(texto.waitForFinished(60000));
    const QString lido = QString::fromUtf8(texto.readAllStandardOutput());
    EXPECT_TRUE(lido.contains("ANA SOUZA")) << lido.left(400).toStdString();
    EXPECT_TRUE(lido.contains("152,50"));
    QProcess info;
    info.start("pdfinfo", {pdf});
    ASSERT_TRUE(info.waitForFinished(60000));
    EXPECT_TRUE(QString::fromUtf8(info.readAllStandardOutput()).contains(QRegularExpression(
        "Pages:\\s+" + QString::number(c.paginas) + "\\b")));
  }
}

TEST_F(RelImpBolTeste, ImprimeSemPerguntarQuandoChamadoSemSender) {
  const tRegCli anterior = RegCli;
  RegCli.Cadastro[EmpresaAtual].Razao = "Comércio Ltda";
  RegCli.Diverso.email = "loja@exemplo.com";
  trelImpBol& f = Abrir(QStringLiteral("201|"));
  f.Button1->click();
  f.vBolPag = 1;
  SaidasGravadas gravadas;
  dialogos.EsperarMensagem("Os boletos foram enviados à impressora.", 1);
  f.Button2Click(false);
  ASSERT_EQ(gravadas.Trabalhos().size(), 1u);
  const TrabalhoGravado& t = gravadas.Trabalhos()[0];
  EXPECT_EQ(t.tipo, TrabalhoGravado::Impressora);
  EXPECT_EQ(t.pedido.titulo, "Boleto Comércio Ltda - Bruno Lima");
  ASSERT_EQ(t.paginas.size(), 1u);
  f.vBolPag = 0;
  dialogos.EsperarMensagem("Favor contactar o suporte e informar se seu Boleto é tipo CARNE", 1);
  f.Button2Click(false);
  EXPECT_EQ(gravadas.Trabalhos().size(), 1u);
  RegCli = anterior;
}

// A PDF file leaves 4 mm above the first slip, paper 3: the whole page
// lies one millimetre (at the recording's 600 dpi) lower.
TEST_F(RelImpBolTeste, PdfComMargemDeTopoDeQuatro) {
  const tRegCli anterior = RegCli;
  RegCli.Cadastro[EmpresaAtual].Razao = "Comércio Ltda";
  RegCli.Diverso.email = "loja@exemplo.com";
  trelImpBol& f = Abrir(QStringLiteral("201|"));
  f.Button1->click();
  f.vBolPag = 2;
  SaidasGravadas gravadas(true);
  dialogos.EsperarMensagem("Os boletos foram enviados à impressora.", 1);
  f.Button2Click(false);
  f.cbAtiPdf->setChecked(true);
  dialogos.EsperarMensagem("s.pdf", 1);
  f.Button2Click(false);
  RegCli = anterior;
  ASSERT_EQ(gravadas.Trabalhos().size(), 2u);
  ASSERT_EQ(gravadas.Trabalhos()[1].tipo, TrabalhoGravado::Pdf);
  const QStringList papel = gravadas.Trabalhos()[0].paginas.at(0), pdf = gravadas.Trabalhos()[1].paginas.at(0);
  ASSERT_EQ(papel.size(), pdf.size());
  const QRegularExpression linha("^linha (\\d+) (\\d+) (\\d+) (\\d+)$");
  int comparadas = 0;
  for (int i = 0; i < papel.size(); ++i) {
    const auto a = linha.match(papel[i]), b = linha.match(pdf[i]);
    if (!a.hasMatch()) continue;
    ASSERT_TRUE(b.hasMatch()) << pdf[i].toStdString();
    EXPECT_EQ(a.captured(1), b.captured(1));
    const int desvio = b.captured(2).toInt() - a.captured(2).toInt();
    EXPECT_TRUE(desvio == 23 || desvio == 24) << papel[i].toStdString() << " / " << pdf[i].toStdString();
    ++comparadas;
  }
  EXPECT_GT(comparadas, 10);
}

TEST_F(RelImpBolTeste, TipoDeLayoutLidoDaConfiguracao) {
  Preparar("insert into config (con, val) values ('BolPag', '3')");
  trelImpBol& f = Abrir(QStringLiteral("101|"));
  EXPECT_EQ(f.vBolPag, 3);
}

// A real-estate installation reads each receivable's contract: the
// document number alone, the property's text, the buyers as payer, a
// rental's property address; with the module Imobiliaria also the events
// (event 11 lowers the value) and the contract's guarantor where the
// installation keeps guarantors.  Without a real-estate module the contract
// is not read.
TEST_F(RelImpBolTeste, ContratosNaInstalacaoImobiliaria) {
  Preparar("insert into cidade (cod, cid, uf) values (2, 'Londrina', 'PR');"
           "insert into cliente (cod, cgc, raz, fan, rua, codcid) values"
           " (20, '111', 'JOAO DA SILVA', 'Joao', 'Rua J, 1', 1), (21, '222', 'MARIA DA SILVA', 'Maria', 'Rua M', 1),"
           " (22, '333', 'CARLOS PEREIRA', 'Carlos', 'Rua K', 1), (23, '444', 'DIANA COSTA', 'Diana', 'Rua D', 1),"
           " (24, '555', 'EDUARDO LIMA', 'Edu', 'Rua E', 1), (30, '99988877766', 'PEDRO FIADOR', 'Pedro F', 'Rua F', 1);"
           "insert into imovel (cod, rua, com, cep, codcid, desimo) values (5, 'Av. Sete, 700', 'Jardim', '86000000', 2,"
           " 'Edifício Sol');"
           "insert into contrato (cod, codimo, tipcon) values (7, 5, 4), (8, 5, 1);"
           "insert into concli (codcon, codcli) values (7, 20), (7, 21), (8, 22), (8, 23), (8, 24);"
           "insert into receber (cod, codcli, datemi, doc, codmov) values (3, 20, '2026-03-01', 'C7', 7),"
           " (4, 22, '2026-03-01', 'C8', 8);"
           "insert into parrec (cod, codrec, numpar, vlrpag, datven, pag) values"
           " (301, 3, '1', 500, '2026-04-05', 0), (401, 4, '1', 300, '2026-04-06', 0);"
           "insert into evefin (cod, eve) values (11, 'Desconto'), (12, 'Multa');"
           "insert into movevefin (codmov, codevefin, tipmov, valeve, moteve) values"
           " (301, 11, 5, 10, 'Pontualidade'), (301, 12, 5, 5, 'Atraso'), (301, 12, 1, 99, 'Outro tipo')");
  const QString eventos = "Desconto       Pontualidade                 10,00\n"
                          "Multa          Atraso                        5,00\n";
  const auto gerar = [&](bool fiadores) {
    Executar("update parrec set numblo = null");
    Executar("update carcobcc set pronumbol = '00000000100'");
    if (fiadores) {
      Executar("create table if not exists confia (cod serial, codcon integer, codfia integer)");
      Executar("delete from confia");
      Executar("insert into confia (codcon, codfia) values (7, 30)");
    } else {
      Executar("drop table if exists confia");
    }
    trelImpBol& f = Abrir(QStringLiteral("301|401|201|"));
    f.Button1->click();
    return f.Titulos();
  };
  {
    SCOPED_TRACE("sem módulo imobiliário");
    ModulosTeste semModulos;   // every module off
    const std::vector<TituloBoleto> t = gerar(true);
    ASSERT_EQ(t.size(), 3u);
    EXPECT_EQ(Linha(t[0]), "Bruno Lima;201;15/04/2026;02/03/2026;80,00;00000000100;09;S;201;12;"
                           "98765432100;Rua C, 3;Batel;80020000;Curitiba;PR;;Avalista SA");
    EXPECT_EQ(Linha(t[1]), "CARLOS PEREIRA;C8/1;06/04/2026;01/03/2026;300,00;00000000101;09;S;401;22;"
                           "333;Rua K;;;Curitiba;PR;;Avalista SA");
    EXPECT_EQ(Linha(t[2]), "JOAO DA SILVA;C7/1;05/04/2026;01/03/2026;500,00;00000000102;09;S;301;20;"
                           "111;Rua J, 1;;;Curitiba;PR;;Avalista SA");
    EXPECT_FALSE(t[2].Observacoes.contains("Imóvel"));
    EXPECT_EQ(Texto("select count(*) from log where tipmov = 'Boleto'"), "0");
  }
  struct Caso {
    const char* nome;
    bool imobiliaria, loteamento, fiadores, sacadoUnico;
    const char* valor301;
    const char* avalista301;
    bool eventos;
  } casos[] = {
      {"Imobiliaria com fiadores", true, false, true, false, "490,00", "Pedro F", true},
      {"Imobiliaria sem tabela de fiadores", true, false, false, false, "490,00", "", true},
      {"Loteamento: avalista da conta", false, true, true, false, "500,00", "Avalista SA", false},
      {"sacado único", true, false, true, true, "490,00", "Pedro F", true},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    ModulosTeste modulos;
    modulos->Imobiliaria = c.imobiliaria;
    modulos->Loteamento = c.loteamento;
    const bool unico = OpcoesReceber.BoletoSacadoUnico;
    OpcoesReceber.BoletoSacadoUnico = c.sacadoUnico;
    const long long logs = Texto("select count(*) from log where tipmov = 'Boleto' and ope = 'Gerando'").toLongLong();
    const std::vector<TituloBoleto> t = gerar(c.fiadores);
    OpcoesReceber.BoletoSacadoUnico = unico;
    ASSERT_EQ(t.size(), 3u);
    EXPECT_EQ(Texto("select count(*) from log where tipmov = 'Boleto' and ope = 'Gerando'").toLongLong(), logs + 1);
    // Ordered by payer and document number; the rental carries the
    // property's address, the sale its buyer's.
    const TituloBoleto& venda = t[1];
    const TituloBoleto& aluguel = t[2];
    EXPECT_EQ(t[0].NomeSacado, "Bruno Lima");
    EXPECT_EQ(t[0].SeuNumero, "201");
    EXPECT_FALSE(t[0].Observacoes.contains("Imóvel"));
    EXPECT_EQ(aluguel.NomeSacado, c.sacadoUnico ? "JOAO DA SILVA" : "JOAO DA SILVA_MARIA DA SILVA_");
    EXPECT_EQ(venda.NomeSacado, c.sacadoUnico ? "CARLOS PEREIRA" : "CARLOS PEREI_DIANA COSTA_EDUARDO LIMA_");
    EXPECT_EQ(aluguel.SeuNumero, "C7");
    EXPECT_EQ(QStringList({aluguel.Rua, aluguel.Bairro, aluguel.CEP, aluguel.Cidade, aluguel.Estado}).join(';'),
              "Av. Sete, 700;Jardim;86000000;Londrina;PR");
    EXPECT_EQ(venda.Rua, "Rua K");
    EXPECT_EQ(aluguel.ValorDocumento.Formatar(2), c.valor301);
    EXPECT_EQ(aluguel.Avalista, c.avalista301);
    EXPECT_EQ(aluguel.CgcAvalista, QString(c.fiadores && c.imobiliaria ? "99988877766" : ""));
    const QString imovel = "\r\nImóvel: Edifício Sol  CTR. 7 PAR 1/1";
    EXPECT_EQ(aluguel.Observacoes, "Não receber após 30 dias" + (c.eventos ? "\r\nEventos " + eventos : QString()) + imovel);
    EXPECT_EQ(venda.Observacoes, "Não receber após 30 dias\r\nImóvel: Edifício Sol  CTR. 8 PAR 1/1");
    EXPECT_EQ(Numeros(), "101:- 102:- 201:00000000100 301:00000000102 401:00000000101");
  }
}

// A refused numbering stops generation: the numbers already given stay and
// the titles after it get none.  Another workstation moves the last
// instalment to a wallet the account lacks while the first is numbered.
TEST_F(RelImpBolTeste, RecusaDaNumeracaoParaEGuardaNumerosDados) {
  Preparar("insert into dadcobrec (codparrec) values (201)");
  Executar("create function mudar_carteira_teste() returns trigger language plpgsql as "
           "$$ begin update dadcobrec set car = '12' where codparrec = 201; return new; end $$");
  Executar("create trigger mudar_carteira_teste after update on parrec for each row "
           "when (new.cod = 101 and new.numblo is not null) execute function mudar_carteira_teste()");
  trelImpBol& f = Abrir(QStringLiteral("101|102|201|"));
  dialogos.EsperarMensagem("Existe parcela com carteira(12)", 1);
  f.Button1->click();
  EXPECT_EQ(dialogos.Pendentes(), 0u);
  ASSERT_EQ(f.Titulos().size(), 3u);
  EXPECT_EQ(Numeros(), "101:00000000100 102:00000000101 201:-");
  EXPECT_EQ(f.Titulos()[2].NossoNumero, "");
  EXPECT_EQ(Proximo(), "00000000102");
}

// The instalments are read 500 at a time: 501 codes take one query more than
// one code, and a batch holding an instalment of another wallet is skipped
// whole while the other batch still gives its titles.
TEST_F(RelImpBolTeste, QuinhentasParcelasPorConsulta) {
  Preparar("insert into parrec (cod, codrec, numpar, vlrpag, datven, pag) select 1000 + g, 2, g::text, 1,"
           " '2026-08-01', 0 from generate_series(1, 501) g;"
           "insert into dadcobrec (codparrec, car) select 1000 + g, '11' from generate_series(1, 501) g");
  QStringList codigos;
  for (int g = 1; g <= 501; ++g) codigos << QString::number(1000 + g);
  EscolhaBoletos e{QStringLiteral("4"), QStringLiteral("09"), QString()};
  const auto comandos = [&](const std::vector<long long>& lista, int mensagens) {
    for (int i = 0; i < mensagens; ++i) dialogos.EsperarMensagem("com carteira(11) diferente da carteira(09)", 1);
    const long long antes = conexao->ComandosEnviados();
    const GeracaoBoletos g = GerarTitulos(lista, e);
    EXPECT_TRUE(g.titulos.empty());
    EXPECT_EQ(dialogos.Pendentes(), 0u);
    return conexao->ComandosEnviados() - antes;
  };
  comandos({1001}, 1);  // the first run also reads which tables exist, once for the session
  const long long um = comandos({1001}, 1);
  EXPECT_EQ(comandos(ListaCodigosBoletos(codigos.join('|') + '|'), 2), um + 1);
  // Only the last instalment is of another wallet: the first 500 get titles.
  Executar("update dadcobrec set car = '09' where codparrec < 1501");
  dialogos.EsperarMensagem("Parcela(501 - Bruno Lima ) com carteira(11)", 1);
  const GeracaoBoletos g = GerarTitulos(ListaCodigosBoletos(codigos.join('|')), e);
  EXPECT_EQ(g.titulos.size(), 500u);
  EXPECT_EQ(Texto("select count(*) from parrec where cod > 1000 and numblo is not null"), "500");
}

TEST(NomeArquivoBoleto, NomeSeguroDentroDaPasta) {
  struct Caso {
    const char* cedente;
    const char* sacado;
    const char* esperado;
  } casos[] = {
      {"Comércio Ltda", "José Conceição", "Boleto Comercio Ltda - Jose Conceicao.pdf"},
      {"Loja", "../../etc/passwd", "Boleto Loja - .etcpasswd.pdf"},
      {"Loja", "A\\B:C\tD", "Boleto Loja - ABCD.pdf"},
  };
  for (const Caso& c : casos)
    EXPECT_EQ(NomeArquivoBoleto(QString::fromUtf8(c.cedente), QString::fromUtf8(c.sacado)),
              QString::fromUtf8(c.esperado));
  const QString longo = NomeArquivoBoleto("Loja", QString(300, u'x'));
  EXPECT_EQ(longo.size(), 104);
  EXPECT_TRUE(longo.endsWith("x.pdf"));
}

// The account, "Agrupar Boletos", "Ativa PDF", "Enviar e-mail" and the
// slips per page come back at the next opening, the layout the slips follow
// with them; "Cobre Bem:" has no counterpart here and stays off.
TEST_F(RelImpBolTeste, EscolhasVoltamNaProximaAbertura) {
  const struct Repor {
    tOpcoesReceber antes = OpcoesReceber;
    ~Repor() { OpcoesReceber = antes; }
  } repor;
  OpcoesReceber.BoletoViaLayout = true;
  Preparar("insert into config (con, val) values ('BolPag', '1')");
  trelImpBol& primeiro = Abrir(QStringLiteral("101|"));
  EXPECT_EQ(primeiro.cbViaBol->currentIndex(), 0);
  primeiro.cbAgrBol->setChecked(true);
  primeiro.cbAtiPdf->setChecked(true);
  primeiro.cbEnvEma->setChecked(true);
  primeiro.cbCobBem->setChecked(true);
  primeiro.cbViaBol->setCurrentIndex(2);
  EXPECT_TRUE(primeiro.Close());
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  trelImpBol& f = Abrir(QStringLiteral("101|"), QString());
  EXPECT_EQ(f.eCodCc->text(), QStringLiteral("4"));
  EXPECT_EQ(f.eBan->text(), QStringLiteral("Bradesco"));
  EXPECT_TRUE(f.cbAgrBol->isChecked());
  EXPECT_TRUE(f.cbAtiPdf->isChecked());
  EXPECT_TRUE(f.cbEnvEma->isChecked());
  EXPECT_FALSE(f.cbCobBem->isChecked());
  EXPECT_EQ(f.cbViaBol->currentIndex(), 2);
  EXPECT_EQ(f.vBolPag, 3);
}

}  // namespace
