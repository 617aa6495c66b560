// test-label: gui
// "Importar XML" of the nota fiscal form over suppliers' NF-e files (fixed
// files, valid against the official schema): the supplier brought up to
// date, the entry note with its items in our unit and their tax rows, the
// supplier-product link dialog, the duplicate question, several files in
// one run, and files that are not NF-e documents.
#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <functional>
#include <memory>

#include "business/sql_meu.h"
#include "foundation/db/tests/qstring_gtest.h"
#include "invoicing/tests/nota_formulario_teste.h"

namespace {

const QString kNota5501 = QStringLiteral("fornecedor_5501-nfe.xml");
const QString kNota5502 = QStringLiteral("fornecedor_5502-nfe.xml");
// A São Paulo supplier with a long street and district and a unit value of
// ten decimals.
const QString kNota5503 = QStringLiteral("fornecedor_5503-nfe.xml");
const QString kConcluida = QStringLiteral("O xml foi importado.");
const QString kFalhou = QStringLiteral("Não foi possível realizar a importação do xml.");

QString FixturaXml(const QString& nome) {
  return PastaTeste::Fontes() + QStringLiteral("/invoicing/imports/tests/dados/") + nome;
}

// Fills the panel's fields by name and ends it with resultado.
std::function<int(QWidget&)> PainelXml(std::vector<std::pair<const char*, QString>> campos, int resultado) {
  return [campos, resultado](QWidget& w) {
    for (const auto& [nome, valor] : campos) {
      auto* e = w.findChild<QLineEdit*>(QLatin1String(nome));
      if (!e) ADD_FAILURE() << nome;
      else e->setText(valor);
    }
    return resultado;
  };
}

class ImportarXml : public NotaFormularioTeste {
protected:
  void SetUp() override {
    NotaFormularioTeste::SetUp();
    if (HasFatalFailure()) return;
    Regime(3);
    Exec("insert into pais (cod, pai) values (1058, 'BRASIL')");
    Exec("insert into cidade (cod, cid, uf, codibg, codpai) values (40, 'Campinas', 'SP', 3509502, 1058), "
         "(41, 'Jundiaí', 'SP', 3525904, 1058)");
    Exec("insert into cfo (cfo, desnotfis, tipmovfis) values ('1102', 'Compra para comercialização', 1)");
    Exec("insert into imposto (cod, imp, ope) values (1, 'ICMS', 'D'), (2, 'ICMSSUB', 'C'), (3, 'IPI', 'C'), "
         "(4, 'PIS', 'N'), (5, 'COFINS', 'N')");
    Exec("insert into mercador (cod, codbar, mer, uni, unicom, fatconuni, ncm, codorimer, codclafis) values "
         "(11, 'PAR-001', 'Parafuso', 'UN', 'CX', 12, '7318.15.00', 0, '01'), "
         "(12, 'FUR-001', 'Furadeira', 'UN', null, null, null, 0, '02'), "
         "(13, 'LAM-001', 'Lâmpada', 'UN', null, null, '8539.50.00', 0, '03'), "
         "(14, 'ALI-001', 'Alicate', 'UN', null, null, '8203.20.00', 0, '04')");
    arquivos = pasta->Arquivo("xml");
    ASSERT_TRUE(QDir().mkpath(arquivos));
  }
  void Regime(int crt) {
    GravarNFe(QStringLiteral("[Emitente]\r\nCnpj=11.222.333/0001-81\r\nUf=SP\r\nCRT=%1\r\n[Geral]\r\nSerNotFisSer=\r\n")
                  .arg(crt)
                  .toUtf8());
  }
  // The supplier of the files already registered, with its three links.
  void FornecedorConhecido() {
    Exec("insert into forneced (cod, raz, fan, cgc, codcid, ins) values (7, 'Alfa Antiga', 'Alfa', "
         "'11.444.777/0001-61', 41, '1')");
    Exec("insert into merfor (codfor, codmer, ref, codsittriicm, codsittriipi, codsittripiscof) values "
         "(7, 11, 'F-CX', 0, 50, 1), (7, 12, 'F-RED', 20, 53, 1), (7, 13, 'F-ST', 10, 53, 1)");
  }
  // A fixed file copied into the chosen folder under nome.
  QString Copia(const QString& fixtura, const QString& nome = {}) {
    const QString destino = QDir(arquivos).filePath(nome.isEmpty() ? fixtura : nome);
    QFile::remove(destino);
    EXPECT_TRUE(QFile::copy(FixturaXml(fixtura), destino));
    return destino;
  }
  QString Gravar(const QString& nome, const QByteArray& conteudo) {
    const QString destino = QDir(arquivos).filePath(nome);
    QFile f(destino);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(conteudo);
    return destino;
  }
  void EscolherArquivos(const QStringList& lista) { dialogos.EsperarArquivo(QString(), lista); }
  void Cfop(const QString& cfop = QStringLiteral("1102"), int resultado = 1) {
    dialogos.EsperarModal("fCliFor", PainelXml({{"eCfoNotEnt_n1", cfop}}, resultado));
  }
  std::unique_ptr<tCadNotFis> AbrirRecebidas() {
    auto f = std::make_unique<tCadNotFis>();
    f->ProTer = QStringLiteral("T");
    f->Show();
    return f;
  }
  // The command as the user runs it from the menu.
  void Importar(FormNotaFiscal& f) {
    auto* acao = f.findChild<QAction*>(QStringLiteral("ImportarXML1"));
    ASSERT_NE(acao, nullptr);
    acao->trigger();
    EXPECT_EQ(dialogos.Pendentes(), 0u);
  }
  QString Valor(const QString& sql, const QVariantList& valores = {}) {
    const ResultadoPg r = ExecutarMeu(sql, valores);
    return r.Linhas() > 0 && !r.Nulo(0, 0) ? TextoEm(r, 0, 0).trimmed() : QStringLiteral("(nulo)");
  }
  int Contar(const QString& tabela) { return Valor(QStringLiteral("select count(*) from ") + tabela).toInt(); }
  // The item's tax rows: "imp bascal porbascal ali valimp cst" by tax code.
  QStringList Impostos(int codMer) {
    const ResultadoPg r = ExecutarMeu(
        "select i.imp || ' ' || n.bascal::numeric(12,2) || ' ' || trim(n.porbascal) || ' ' || n.ali::numeric(12,2) || "
        "' ' || n.valimp::numeric(12,2) || ' ' || coalesce(n.codsittri::text, '-') from impnf n "
        "join imposto i on i.cod = n.codimp join itenotfi t on t.cod = n.coditenotfis where t.codmer = $1 "
        "order by n.codimp",
        {codMer});
    QStringList linhas;
    for (int i = 0; i < r.Linhas(); ++i) linhas << TextoEm(r, i, 0);
    return linhas;
  }

  QString arquivos;
};

TEST_F(ImportarXml, FixturasSaoNFeValidasNoEsquemaOficial) {
  for (const QString& nome : {kNota5501, kNota5502, kNota5503}) {
    QProcess xmllint;
    xmllint.start(QStringLiteral("xmllint"),
                  {QStringLiteral("--noout"), QStringLiteral("--schema"),
                   PastaTeste::Fontes() + QStringLiteral("/resources/nfe/schemas/procNFe_v4.00.xsd"), FixturaXml(nome)});
    ASSERT_TRUE(xmllint.waitForFinished(60000));
    EXPECT_EQ(xmllint.exitCode(), 0) << nome.toStdString() << ": " << xmllint.readAllStandardError().toStdString();
  }
}

TEST_F(ImportarXml, FornecedorConhecidoGeraNotaDeEntradaComItensEImpostos) {
  FornecedorConhecido();
  auto f = AbrirRecebidas();
  const QString arquivo = Copia(kNota5501);
  EscolherArquivos({arquivo});
  Cfop();
  dialogos.EsperarMensagem(kConcluida, 1);
  Importar(*f);

  // The supplier keeps its code; the rest comes from the issuer group.
  EXPECT_EQ(Contar("forneced"), 1);
  EXPECT_EQ(Valor("select raz || '|' || fan || '|' || ins || '|' || codcid || '|' || rua || '|' || bai || '|' || "
                  "cep || '|' || fon from forneced where cod = 7"),
            "DISTRIBUIDORA ALFA LTDA|DISTRIBUIDORA ALFA LTDA|244555666777|40|RUA DAS INDUSTRIAS, 250 - GALPAO 3|"
            "DISTRITO|13010000|1932323232");
  EXPECT_EQ(Valor("select cod || '|' || ser || '|' || mod || '|' || clifor || '|' || codcli || '|' || proter || '|' || "
                  "cfop || '|' || natope || '|' || ent || '|' || cgcemi || '|' || razsoc || '|' || cgc || '|' || "
                  "cid || '|' || uf || '|' || codpai || '|' || pai || '|' || datemi || '|' || sitfre from notfis"),
            "5501|001|55|F|7|T|1102|1102|1|11222333000181|DISTRIBUIDORA ALFA LTDA|11.444.777/0001-61|Campinas|SP|"
            "1058|BRASIL|2026-06-10|0");
  // Items plus the IPI added to the note; the substitution in ValImp.
  EXPECT_EQ(Valor("select valbru::numeric(12,2) || ' ' || valliq::numeric(12,2) || ' ' || valdes::numeric(12,2) || "
                  "' ' || valfre::numeric(12,2) || ' ' || qua::numeric(12,2) || ' ' || valimp::numeric(12,2) "
                  "from notfis"),
            "298.00 302.80 0.00 0.00 27.00 7.20");
  // "cx" is the product's conversion unit "CX" of 12: 2 at 24 are 24 at 2.
  EXPECT_EQ(Valor("select string_agg(codmer || ' ' || qua::numeric(12,2) || ' ' || valven::numeric(12,2) || ' ' || "
                  "trim(cfo) || ' ' || codnotfis || ' ' || trim(ncm), ', ' order by codmer) from itenotfi "
                  "where cnotfis = (select c from notfis)"),
            "11 24.00 2.00 1102 5501 7318.15.00, 12 1.00 150.00 1102 5501 8467.21.00, "
            "13 2.00 50.00 1102 5501 8539.50.00");
  EXPECT_EQ(Impostos(11), QStringList({"ICMS 48.00 100 18.00 8.64 0", "IPI 48.00 100 10.00 4.80 50",
                                       "PIS 48.00 100 1.65 0.79 1", "COFINS 48.00 100 7.60 3.65 1"}));
  // A reduced base keeps the item's whole value and the share taken.
  EXPECT_EQ(Impostos(12), QStringList({"ICMS 150.00 60 12.00 12.00 20", "PIS 150.00 100 1.65 2.48 1",
                                       "COFINS 150.00 100 7.60 11.40 1"}));
  EXPECT_EQ(Impostos(13), QStringList({"ICMS 100.00 100 18.00 18.00 10", "ICMSSUB 140.00 100 18.00 7.20 10",
                                       "PIS 100.00 100 1.65 1.65 1", "COFINS 100.00 100 7.60 7.60 1"}));
  // The product without NCM took the document's.
  EXPECT_EQ(Valor("select ncm from mercador where cod = 12"), "8467.21.00");
  EXPECT_FALSE(QFile::exists(arquivo));
  EXPECT_TRUE(QFile::exists(QDir(arquivos).filePath("Imp-" + kNota5501)));
  EXPECT_EQ(f->p->FieldByName(QStringLiteral("Cod"))->AsInteger(), 5501);
  // The supplier's own access key, as the file has it.
  EXPECT_EQ(Valor("select chaace from notfis"), "35260611444777000161550010000055011123456780");
}

// Texts longer than their columns are cut to fit (the supplier's street to
// 48, its district to 25; the note copies them), the CEP
// keeps its leading zero, and the unit value keeps the document's ten
// decimals divided by the factor of our unit; only the total goes to cents.
TEST_F(ImportarXml, EnderecoLongoCepDeSaoPauloEValorUnitarioInteiros) {
  FornecedorConhecido();
  Exec("update forneced set cep = '13010000' where cod = 7");
  auto f = AbrirRecebidas();
  EscolherArquivos({Copia(kNota5503)});
  Cfop();
  dialogos.EsperarMensagem(kConcluida, 1);
  Importar(*f);
  EXPECT_EQ(Valor("select rua || '|' || bai || '|' || cep from forneced where cod = 7"),
            "AVENIDA BRIGADEIRO FARIA LIMA DO JARDIM PAULISTA|JARDIM PAULISTANO DA VILA|01310100");
  EXPECT_EQ(Valor("select rua || '|' || bai || '|' || cep || '|' || chaace from notfis"),
            "AVENIDA BRIGADEIRO FARIA LIMA DO JARDIM PAULISTA|JARDIM PAULISTANO DA VILA|01310100|"
            "35260611444777000161550010000055031123456784");
  // 3 boxes of 12 at 2.3456789012 the box.
  EXPECT_EQ(Valor("select qua::numeric(12,2) || ' ' || (valven * 12)::numeric(20,10) from itenotfi"),
            "36.00 2.3456789012");
  EXPECT_EQ(Valor("select valbru::numeric(12,2) from notfis"), "7.04");
  EXPECT_EQ(Impostos(11), QStringList({"ICMS 7.04 100 18.00 1.27 0", "PIS 7.04 100 1.65 0.12 1",
                                       "COFINS 7.04 100 7.60 0.54 1"}));
}

TEST_F(ImportarXml, RegimeQueNaoEONormalNaoGravaIcms) {
  Regime(1);
  FornecedorConhecido();
  auto f = AbrirRecebidas();
  EscolherArquivos({Copia(kNota5501)});
  Cfop();
  dialogos.EsperarMensagem(kConcluida, 1);
  Importar(*f);
  EXPECT_EQ(Valor("select count(*) from impnf where codimp = 1"), "0");
  EXPECT_EQ(Impostos(11), QStringList({"IPI 48.00 100 10.00 4.80 50", "PIS 48.00 100 1.65 0.79 1",
                                       "COFINS 48.00 100 7.60 3.65 1"}));
  EXPECT_EQ(Impostos(13), QStringList({"ICMSSUB 140.00 100 18.00 7.20 10", "PIS 100.00 100 1.65 1.65 1",
                                       "COFINS 100.00 100 7.60 7.60 1"}));
}

TEST_F(ImportarXml, NotaJaImportadaPerguntaENaoDeixaTudoComoEstava) {
  FornecedorConhecido();
  auto f = AbrirRecebidas();
  EscolherArquivos({Copia(kNota5501)});
  Cfop();
  dialogos.EsperarMensagem(kConcluida, 1);
  Importar(*f);
  Exec("update forneced set raz = 'Alfa Renomeada' where cod = 7");

  const QString outraVez = Copia(kNota5501);
  EscolherArquivos({outraVez});
  Cfop();
  dialogos.EsperarMensagem(QStringLiteral("Deseja importar novamente?"), 2);
  dialogos.EsperarMensagem(kFalhou, 1);
  Importar(*f);
  EXPECT_EQ(Contar("notfis"), 1);
  EXPECT_EQ(Contar("itenotfi"), 3);
  EXPECT_EQ(Valor("select raz from forneced where cod = 7"), "Alfa Renomeada");
  EXPECT_TRUE(QFile::exists(outraVez));
}

// The duplicate question of the second file of a batch, answered "Não":
// asked with no transaction open, the first file imported whole, the
// second leaving no row.
TEST_F(ImportarXml, DuplicadaRecusadaNoMeioDoLoteDeixaOsAnterioresInteiros) {
  FornecedorConhecido();
  Exec("insert into merfor (codfor, codmer, ref, codsittriicm, codsittriipi, codsittripiscof) values "
       "(7, 14, 'F-NOVO', 0, 53, 1)");
  auto f = AbrirRecebidas();
  EscolherArquivos({Copia(kNota5501)});
  Cfop();
  dialogos.EsperarMensagem(kConcluida, 1);
  Importar(*f);
  const QString antes = Valor("select string_agg(cod || ':' || codmer || ':' || qua::numeric(12,2), ' ' order by cod) "
                              "from itenotfi");

  const QString segundo = Copia(kNota5502), repetido = Copia(kNota5501, "repetida.xml");
  EscolherArquivos({segundo, repetido});
  Cfop();
  dialogos.EsperarMensagem(kConcluida, 1);
  Cfop();
  dialogos.EsperarMensagem(QStringLiteral("Deseja importar novamente?"), 2,
                           [this] { EXPECT_FALSE(conexao->InTransaction()); });
  dialogos.EsperarMensagem(kFalhou, 1);
  Importar(*f);
  EXPECT_EQ(Valor("select string_agg(cod::text, ' ' order by c) from notfis"), "5501 5502");
  EXPECT_EQ(Valor("select count(*) from itenotfi where cnotfis = (select c from notfis where cod = 5502)"), "2");
  EXPECT_EQ(Valor("select string_agg(cod || ':' || codmer || ':' || qua::numeric(12,2), ' ' order by cod) "
                  "from itenotfi where cnotfis = (select c from notfis where cod = 5501)"),
            antes);
  EXPECT_TRUE(QFile::exists(QDir(arquivos).filePath("Imp-" + kNota5502)));
  EXPECT_TRUE(QFile::exists(repetido));
}

TEST_F(ImportarXml, ProdutoSemVinculoEPuladoEOVinculoNovoGravaOItem) {
  auto f = AbrirRecebidas();
  EscolherArquivos({Copia(kNota5502)});
  Cfop();
  // Unknown supplier: each code goes through the link dialog.
  dialogos.EsperarModal("fCliFor", PainelXml({}, 2));
  dialogos.EsperarMensagem(QStringLiteral("O produto ALICATE UNIVERSAL não foi encontrado para nenhum fornecedor"), 1);
  dialogos.EsperarModal("fCliFor", PainelXml({{"eCodMer", "PAR-001"},
                                              {"eCodTriIcm", "0"},
                                              {"eCodSitTriIpi", "50"},
                                              {"eCodTriPisCof", "1"}},
                                             1));
  dialogos.EsperarMensagem(kConcluida, 1);
  Importar(*f);
  const QString fornecedor = Valor("select cod from forneced where cgc = '11.444.777/0001-61'");
  // No city of that IBGE code: the supplier and the note have none.
  EXPECT_EQ(Valor("select coalesce(codcid::text, '-') from forneced"), "-");
  EXPECT_EQ(Valor("select codcli || ' ' || coalesce(cid, '-') || ' ' || coalesce(pai, '-') from notfis"),
            fornecedor + " - -");
  EXPECT_EQ(Valor("select string_agg(codmer || ' ' || qua::numeric(12,2), ', ') from itenotfi"), "11 24.00");
  EXPECT_EQ(Valor("select codfor || ' ' || codmer || ' ' || ref || ' ' || codsittriicm || ' ' || codsittriipi || ' ' "
                  "|| codsittripiscof from merfor"),
            fornecedor + " 11 F-CX 0 50 1");
  EXPECT_EQ(Valor("select valbru::numeric(12,2) || ' ' || valliq::numeric(12,2) from notfis"), "48.00 52.80");
}

TEST_F(ImportarXml, VinculoSemCstCanceladoDesfazOArquivoInteiro) {
  FornecedorConhecido();
  Exec("update merfor set codsittriipi = null where ref = 'F-CX'");
  auto f = AbrirRecebidas();
  const QString arquivo = Copia(kNota5501);
  EscolherArquivos({arquivo});
  Cfop();
  dialogos.EsperarMensagem(QStringLiteral("O produto CAIXA DE PARAFUSOS não contém CST vinculado."), 1);
  dialogos.EsperarModal("fCliFor", [](QWidget& w) {
    // The dialog starts with the link as it is.
    auto* produto = w.findChild<QLineEdit*>(QStringLiteral("eCodMer"));
    auto* ipi = w.findChild<QLineEdit*>(QStringLiteral("eCodSitTriIpi"));
    EXPECT_EQ(produto ? produto->text() : QString(), "PAR-001");
    EXPECT_EQ(ipi ? ipi->text() : QStringLiteral("?"), "");
    return 2;
  });
  dialogos.EsperarMensagem(kFalhou, 1);
  Importar(*f);
  EXPECT_EQ(Contar("notfis"), 0);
  EXPECT_EQ(Contar("itenotfi"), 0);
  EXPECT_EQ(Contar("impnf"), 0);
  EXPECT_EQ(Valor("select raz || ' ' || codcid from forneced where cod = 7"), "Alfa Antiga 41");
  EXPECT_EQ(Valor("select coalesce(ncm, '-') from mercador where cod = 12"), "-");
  EXPECT_TRUE(QFile::exists(arquivo));
}

TEST_F(ImportarXml, VariosArquivosUmPorUmOCanceladoFicaDeFora) {
  FornecedorConhecido();
  Exec("insert into merfor (codfor, codmer, ref, codsittriicm, codsittriipi, codsittripiscof) values "
       "(7, 14, 'F-NOVO', 0, 53, 1)");
  auto f = AbrirRecebidas();
  const QString primeiro = Copia(kNota5501), segundo = Copia(kNota5502), terceiro = Copia(kNota5502, "outra.xml");
  EscolherArquivos({primeiro, segundo, terceiro});
  Cfop();
  dialogos.EsperarMensagem(kConcluida, 1);
  Cfop(QStringLiteral("1102"), 2);
  Cfop();
  dialogos.EsperarMensagem(kConcluida, 1);
  Importar(*f);
  EXPECT_EQ(Valor("select string_agg(cod::text, ' ' order by cod) from notfis"), "5501 5502");
  // The last file's city code is not registered: the supplier keeps its city.
  EXPECT_EQ(Valor("select codcid from forneced where cod = 7"), "40");
  EXPECT_TRUE(QFile::exists(segundo));
  EXPECT_TRUE(QFile::exists(QDir(arquivos).filePath("Imp-" + kNota5501)));
  EXPECT_TRUE(QFile::exists(QDir(arquivos).filePath("Imp-outra.xml")));
}

// A unit that does not convert or a tax not registered fails the file:
// its message, then the whole file undone.
TEST_F(ImportarXml, UnidadeOuImpostoQueNaoSeResolvemDesfazemOArquivo) {
  struct Caso {
    const char* preparo;
    const char* desfazer;
    const char* mensagem;
  };
  const std::vector<Caso> casos{
      {"update mercador set fatconuni = 0 where cod = 11", "update mercador set fatconuni = 12 where cod = 11",
       "A unidade comercial do produto no xml (cx) é igual a unidade de conversão no sistema (CX). Porém, a "
       "quantidade para conversão não foi informada. Verificar o cadastro do produto PAR-001 - Parafuso."},
      {"update mercador set uni = 'KG' where cod = 13", "update mercador set uni = 'UN' where cod = 13",
       "A unidade comercial do produto no xml (UN) difere da unidade de conversão () e da unidade comercial no "
       "sistema (KG). Verificar o cadastro do produto LAM-001 - Lâmpada."},
      {"update imposto set imp = 'ICMSST' where cod = 2", "update imposto set imp = 'ICMSSUB' where cod = 2",
       "O imposto ICMS Substituição tributária não está cadastrado no sistema."},
  };
  FornecedorConhecido();
  auto f = AbrirRecebidas();
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.preparo);
    Exec(QString::fromUtf8(c.preparo));
    const QString arquivo = Copia(kNota5501);
    EscolherArquivos({arquivo});
    Cfop();
    dialogos.EsperarMensagem(QString::fromUtf8(c.mensagem), 1);
    dialogos.EsperarMensagem(kFalhou, 1);
    Importar(*f);
    EXPECT_EQ(Contar("notfis"), 0);
    EXPECT_EQ(Contar("itenotfi"), 0);
    EXPECT_EQ(Valor("select raz from forneced where cod = 7"), "Alfa Antiga");
    EXPECT_TRUE(QFile::exists(arquivo));
    Exec(QString::fromUtf8(c.desfazer));
  }
}

// A file that holds no document, or one the reader cannot take, ends the
// command with its message before any question; nothing is written and
// the files after it are left alone.
TEST_F(ImportarXml, ArquivoQueNaoENFeEncerraComMensagemSemGravar) {
  struct Caso {
    const char* nome;
    QByteArray conteudo;
    const char* trecho;
  };
  QFile original(FixturaXml(kNota5501));
  ASSERT_TRUE(original.open(QIODevice::ReadOnly));
  const QByteArray inteiro = original.readAll();
  const std::vector<Caso> casos{
      {"cortado-nfe.xml", inteiro.left(inteiro.size() / 2), "Nenhuma NF-e encontrada no arquivo"},
      {"texto.TXT", "NOTA FISCAL|1\r\nA|4.00|NFe\r\n", "Nenhuma NF-e encontrada no arquivo"},
      {"sem-id-nfe.xml", "<nfeProc><NFe><infNFe versao=\"4.00\"><ide><nNF>9</nNF></ide></infNFe></NFe></nfeProc>",
       ""},
  };
  FornecedorConhecido();
  auto f = AbrirRecebidas();
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    EscolherArquivos({Gravar(QString::fromLatin1(c.nome), c.conteudo), Copia(kNota5501)});
    dialogos.EsperarMensagem(QString::fromUtf8(c.trecho), 1);
    Importar(*f);
    EXPECT_EQ(Contar("notfis"), 0);
    EXPECT_EQ(Valor("select raz from forneced where cod = 7"), "Alfa Antiga");
    EXPECT_TRUE(QFile::exists(QDir(arquivos).filePath(kNota5501)));
    const auto& pedidos = dialogos.Pedidos();
    ASSERT_FALSE(pedidos.empty());
    EXPECT_FALSE(pedidos.back().texto.trimmed().isEmpty());
  }
}

}  // namespace
