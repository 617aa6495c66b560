// test-label: db
// The invoice form prepares its notes as documents of its NF-e component:
// the list of keys, the status guard, the regime check, what the mapping
// writes back into the note (the drawn numeric code, the consumer's state
// registration, the observations), the NCM panel, and whole documents
// compared with fixed files and, once signed with the throwaway
// certificate, validated by xmllint against the official schema package.
#include <gtest/gtest.h>

#include <QDir>
#include <QLabel>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include "business/sql_meu.h"
#include "foundation/db/tabela_memoria.h"
#include "foundation/ini/ini.h"
#include "invoicing/tests/nota_cabecalho_teste.h"
#include "nfe/model/codigo_numerico.h"
#include "nfe/model/configuracoes_nfe.h"
#include "nfe/model/excecao_dfe.h"
#include "nfe/model/fuso_horario.h"
#include "nfe/services/componente_nfe.h"
#include "nfe/services/notas_fiscais.h"
#include "testsupport/sefaz_falsa/certificados_dfe.h"

namespace {

const char* const AjustesPreparo =
    "[Emitente]\r\nCNPJ=11.222.333/0001-81\r\nIE=9044016688\r\nIEST=\r\nRazaoSocial=Empresa Teste Ltda\r\n"
    "Fantasia=Teste\r\nFone=4133334444\r\nCEP=80010-000\r\nLogradouro=Rua XV de Novembro\r\nNumero=100\r\n"
    "Complemento=Sala 2\r\nBairro=Centro\r\nCodCidade=4106902\r\nCidade=Curitiba\r\nUF=PR\r\nCRT=%1\r\n"
    "[WebService]\r\nUF=PR\r\nAmbiente=1\r\n[Geral]\r\nSerNotFisSer=\r\n";

// xmllint's messages about the signed text against the package's
// nfe_v4.00.xsd; empty when it validates.
QString EsquemaPreparo(const QString& xml) {
  QTemporaryDir pasta;
  const QString caminho = pasta.filePath(QStringLiteral("nfe.xml"));
  QFile arquivo(caminho);
  if (!arquivo.open(QIODevice::WriteOnly)) return QStringLiteral("sem arquivo temporário");
  arquivo.write(xml.toUtf8());
  arquivo.close();
  QProcess xmllint;
  xmllint.start(QStringLiteral("xmllint"),
                {QStringLiteral("--noout"), QStringLiteral("--schema"),
                 PastaTeste::Fontes() + QStringLiteral("/resources/nfe/schemas/nfe_v4.00.xsd"), caminho});
  if (!xmllint.waitForFinished(60000)) return QStringLiteral("xmllint não terminou");
  if (xmllint.exitStatus() == QProcess::NormalExit && xmllint.exitCode() == 0) return {};
  return QString::fromUtf8(xmllint.readAllStandardError());
}

QString EsperadoPreparo(const QString& nome) {
  QFile f(PastaTeste::Fontes() + QStringLiteral("/invoicing/tests/dados/") + nome);
  return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QStringLiteral("(sem arquivo ") + nome + u')';
}

class PrepararComponente : public NotaCabecalhoTeste {
protected:
  void SetUp() override {
    NotaCabecalhoTeste::SetUp();
    if (HasFatalFailure()) return;
    fusoAnterior_.Assign(PegarTimeZoneConf());
    PegarTimeZoneConf().SetModoDeteccao(TTimeZoneModoDeteccao::tzPCN);
    Ajustes(3);
    Exec("insert into cidade (cod, cid, uf, codibg) values (1, 'São Paulo', 'SP', 3550308), "
         "(2, 'Salvador', 'BA', 2927408), (3, 'Curitiba', 'PR', 4106902)");
    Exec("update cfo set men = 'Mensagem fiscal da venda' where cfo = '5102'");
    Exec("insert into cfo (cfo, desnotfis, tipmovfis, men) values ('6102', 'Venda para outro estado', 1, "
         "'Mensagem fiscal interestadual'), ('6403', 'Venda com ST', 1, ''), ('5405', 'Venda ST retida', 1, '')");
    Exec("insert into imposto (cod, imp, ope) values (4, 'PIS', 'N'), (5, 'COFINS', 'N'), (6, 'ICMSSUB', 'C'), "
         "(7, 'FUNRURAL', 'N')");
    Exec("insert into mercador (cod, codbar, mer, codean, codorimer, valbascalstret, valicmstret) values "
         "(7, '200', 'Meia', '7891234567895', 0, 0, 0), (8, '300', 'Cinto', '12345670', 0, 12.5, 2.25), "
         "(9, '400', 'Bota', '', 1, 0, 0)");
    Exec("insert into ncmnbs (cod, tab, alinac, aliimp) values ('61159500', 0, 10, 20), ('42033000', 0, 15, 25), "
         "('64039190', 0, 12, 22)");
  }
  void TearDown() override {
    PegarTimeZoneConf().Assign(fusoAnterior_);
    DefinirFonteCodigoNumerico({});
    NotaCabecalhoTeste::TearDown();
  }
  void Ajustes(int crt) { GravarNFe(QString::fromLatin1(AjustesPreparo).arg(crt).toUtf8()); }

  // An NF-e of 100.00 (two items) from PR to a contributor of SP.
  void NotaInterestadual(int c, int cod) {
    Nota(c, cod,
         "cfop = '6102', natope = 'Venda para outro estado', razsoc = 'Cliente Teste Ltda', "
         "cgc = '44.555.666/0001-77', insest = '110.042.490.114', rua = 'Av. Paulista, 1000, sala 5', "
         "bai = 'Bela Vista', cep = '01310-100', cid = 'São Paulo', uf = 'SP', fon = '(11) 3222-1111', "
         "codnumchaace = '24681357', valbru = 100, valliq = 100, sitfre = 0, datsai = '2026-06-15', horsai = '11:45'");
    Item(c * 10 + 1, c, "2", "20", "6102", 7);
    Item(c * 10 + 2, c, "3", "20", "6102", 8);
    conexao->ExecSQL("update itenotfi set ncm = '61159500', uni = 'PR', codbar = '200', mer = 'Meia' where cod = $1",
                     {c * 10 + 1});
    conexao->ExecSQL("update itenotfi set ncm = '42033000', uni = 'UN', codbar = '300', mer = 'Cinto' where cod = $1",
                     {c * 10 + 2});
  }
  void Imposto(int item, int codImp, const QString& sit, const QString& ali, const QString& base,
               const QString& valor) {
    conexao->ExecSQL("insert into impnf (coditenotfis, codimp, codsittri, ali, bascal, porbascal, valimp) values "
                     "($1, $2, nullif($3, '')::integer, $4::numeric, $5::numeric, '100', $6::numeric)",
                     {item, codImp, sit, ali, base, valor});
  }
  // The form opened, its component signing with the throwaway certificate.
  template <class F = tCadNotFisNew>
  std::unique_ptr<F> AbrirPreparo() {
    auto f = Abrir<F>();
    TConfiguracoesNFe& conf = f->VAZaNFe1->Configuracoes();
    conf.Certificados().SetArquivoPFX(CertificadosTesteDfe().pfx);
    conf.Certificados().SetSenha(CertificadosDfe::Senha());
    conf.Arquivos().SetPathSchemas(PastaTeste::Fontes() + QStringLiteral("/resources/nfe/schemas"));
    conf.Geral().SetCSC(QStringLiteral("0123456789ABCDEF0123456789ABCDEF"));
    conf.Geral().SetIdCSC(QStringLiteral("1"));
    conf.WebServices().TimeZoneConf().SetModoDeteccao(TTimeZoneModoDeteccao::tzPCN);
    return f;
  }
  // The document's text against its fixed file, then signed and validated.
  void ConferirDocumento(NotaFiscal& nota, const QString& arquivo) {
    const QString xml = nota.GerarXML();
    const QString esperado = EsperadoPreparo(arquivo);
    if (xml != esperado) {
      QFile saida(QDir::temp().filePath(arquivo));
      if (saida.open(QIODevice::WriteOnly)) saida.write(xml.toUtf8());
      ADD_FAILURE() << arquivo.toStdString() << " difere; obtido em " << saida.fileName().toStdString();
    }
    nota.Assinar();
    EXPECT_EQ(EsquemaPreparo(nota.XMLAssinado()), QString()) << arquivo.toStdString();
  }
  QString Texto(const QString& sql) {
    const ResultadoPg r = ExecutarMeu(sql);
    return r.Linhas() ? TextoEm(r, 0, 0) : QStringLiteral("(nada)");
  }

  TTimeZoneConf fusoAnterior_;
};

// ---- The frame ------------------------------------------------------------------

TEST_F(PrepararComponente, UmDocumentoPorChaveAteUmaChaveSemNota) {
  NotaInterestadual(12, 501);
  NotaInterestadual(15, 502);
  auto f = AbrirPreparo();
  EXPECT_TRUE(f->PrepararComponente(QStringLiteral("12;15")));
  TNotasFiscais& notas = f->VAZaNFe1->NotasFiscais();
  ASSERT_EQ(notas.Count(), 2);
  EXPECT_EQ(notas.Items(0).NFe().Ide.nNF, 501);
  EXPECT_EQ(notas.Items(1).NFe().Ide.nNF, 502);
  EXPECT_TRUE(f->PrepararComponente(QStringLiteral("12;99;15")));
  ASSERT_EQ(notas.Count(), 1);   // the list starts anew; the loop stops at 99
  EXPECT_EQ(notas.Items(0).NFe().Ide.nNF, 501);
}

TEST_F(PrepararComponente, NotaEnviadaOuCanceladaNaListaRecusada) {
  const struct {
    int sitNfe;
    const char* texto;
  } casos[] = {{3, "Esta nota já foi enviada"}, {4, "Esta nota foi Inutilizada"}, {5, "Esta nota foi Cancelada"},
               {6, "Esta nota foi Denegada"},   {7, "7"}};
  NotaInterestadual(12, 501);
  NotaInterestadual(15, 502);
  auto f = AbrirPreparo();
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.texto);
    conexao->ExecSQL("update notfis set sitnfe = $1 where c = 15", {caso.sitNfe});
    dialogos.EsperarMensagem(QString::fromUtf8(caso.texto), 1);
    try {
      f->PrepararComponente(QStringLiteral("12;15"));
      ADD_FAILURE() << "não recusou";
    } catch (const tMeuErro& e) {
      EXPECT_TRUE(e.Silencioso());
    }
    ASSERT_FALSE(dialogos.Pedidos().empty());
    EXPECT_EQ(dialogos.Pedidos().back().titulo, "Erro ao Enviar");
    EXPECT_EQ(dialogos.Pedidos().back().texto, QString::fromUtf8(caso.texto));
    EXPECT_EQ(f->VAZaNFe1->NotasFiscais().Count(), 1);   // 12 was made before 15 was refused
  }
}

TEST_F(PrepararComponente, SemRegimeTributarioLevantaOTexto) {
  NotaInterestadual(12, 501);
  GravarNFe(QString::fromLatin1(AjustesPreparo).arg(QString()).toUtf8().replace("CRT=\r\n", ""));
  auto f = AbrirPreparo();
  try {
    f->PrepararComponente(QStringLiteral("12"));
    ADD_FAILURE() << "não levantou";
  } catch (const EVAZaNFeException& e) {
    EXPECT_EQ(e.Mensagem(), "Faltou informar o Regime Tributário ou está incorreto");
  }
}

TEST_F(PrepararComponente, CodigoNumericoSorteadoEGravadoUmaVez) {
  NotaInterestadual(12, 501);
  Exec("update notfis set codnumchaace = null where c = 12");
  DefinirFonteCodigoNumerico([] { return quint32(24681357); });
  auto f = AbrirPreparo();
  ASSERT_TRUE(f->PrepararComponente(QStringLiteral("12")));
  const QString gravado = Texto("select codnumchaace from notfis where c = 12");
  EXPECT_EQ(QString::number(f->VAZaNFe1->NotasFiscais().Items(0).NFe().Ide.cNF), gravado);
  EXPECT_NE(gravado, "");
  DefinirFonteCodigoNumerico([] { return quint32(11112222); });
  ASSERT_TRUE(f->PrepararComponente(QStringLiteral("12")));
  EXPECT_EQ(Texto("select codnumchaace from notfis where c = 12"), gravado);
  EXPECT_EQ(QString::number(f->VAZaNFe1->NotasFiscais().Items(0).NFe().Ide.cNF), gravado);
}

TEST_F(PrepararComponente, ComplementarZeraItensEValores) {
  NotaInterestadual(12, 501);
  Exec("update notfis set fin = 2, valdes = 5 where c = 12");
  auto f = AbrirPreparo();
  ASSERT_TRUE(f->PrepararComponente(QStringLiteral("12")));
  EXPECT_EQ(Texto("select sum(qua)::text || '|' || sum(valven)::text from itenotfi where cnotfis = 12"), "0|0");
  EXPECT_EQ(Texto("select valbru::text || '|' || valliq::text || '|' || valdes::text from notfis where c = 12"),
            "0|0|0");
  const TNFe& nfe = f->VAZaNFe1->NotasFiscais().Items(0).NFe();
  EXPECT_EQ(nfe.Ide.finNFe, TnfFinalidadeNFe::fnComplementar);
  EXPECT_EQ(nfe.Det.Items(0).Prod.vProd, Decimal(0));
  // The form shows the zeros it wrote.
  EXPECT_EQ(f->p->FieldByName("ValBru")->AsCurrency(), Decimal(0));
  f->qIte->First();
  EXPECT_EQ(f->qIte->FieldByName("Qua")->AsCurrency(), Decimal(0));
}

TEST_F(PrepararComponente, ObservacaoComTributosAproximadosUmaVez) {
  NotaInterestadual(12, 501);
  Exec("update notfis set obs = 'Pedido 77' where c = 12");
  auto f = AbrirPreparo();
  ASSERT_TRUE(f->PrepararComponente(QStringLiteral("12")));
  ASSERT_TRUE(f->PrepararComponente(QStringLiteral("12")));
  // 2 x 20.00 at 10% and 3 x 20.00 at 15%: 13.00 of 100.00.
  const QString esperado = QStringLiteral(
      "Valor aproximado dos tributos: R$ 13,00 (13,00%) Fonte: IBPT\r\nPedido 77 Mensagem fiscal interestadual\r\n");
  EXPECT_EQ(Texto("select obs from notfis where c = 12"), esperado);
  EXPECT_EQ(f->VAZaNFe1->NotasFiscais().Items(0).NFe().InfAdic.infCpl, esperado);
  EXPECT_FLOAT_EQ(f->ValTotImpNot, 13.0f);
  EXPECT_FALSE(f->NcmInc);
  EXPECT_EQ(f->p->FieldByName("obs")->AsString(), esperado);   // the form shows what was written
}

TEST_F(PrepararComponente, ConsumidorDeOutroEstadoPerdeAInscricaoSalvoProdutorRural) {
  Exec("alter table cliente add column insprorur character varying(20)");
  Exec("insert into cliente (cod, raz, insprorur) values (5, 'Produtor', 'PR-998'), (6, 'Pessoa', '')");
  const struct {
    int codCli;
    const char* insEst;
    TnfindIEDest indIEDest;
  } casos[] = {{5, "9044016688", TnfindIEDest::inContribuinte}, {6, "", TnfindIEDest::inNaoContribuinte}};
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.codCli);
    Exec("delete from itenotfi");
    Exec("delete from notfis");
    NotaInterestadual(12, 501);
    conexao->ExecSQL("update notfis set cgc = '123.456.789-09', insest = '9044016688', codcli = $1 where c = 12",
                     {caso.codCli});
    auto f = AbrirPreparo();
    ASSERT_TRUE(f->PrepararComponente(QStringLiteral("12")));
    const TNFe& nfe = f->VAZaNFe1->NotasFiscais().Items(0).NFe();
    EXPECT_EQ(nfe.Dest.indIEDest, caso.indIEDest);
    EXPECT_EQ(nfe.Ide.indFinal, TnfConsumidorFinal::cfConsumidorFinal);
    EXPECT_EQ(Texto("select coalesce(insest, '') from notfis where c = 12"), QLatin1String(caso.insEst));
  }
}

// ---- The NCM panel ------------------------------------------------------------------

TEST_F(PrepararComponente, PainelDeNcmRecusadoNaoEnvia) {
  NotaInterestadual(12, 501);
  Exec("update itenotfi set ncm = '99999999' where cod = 121");
  auto f = AbrirPreparo();
  {
    TIni config(QStringLiteral("\\ini\\config.ini"));
    config.WriteString(QStringLiteral("EnderecosNFe"), QStringLiteral("PesquisaNcm"),
                       QStringLiteral("https://ncm.example.gov.br/pesquisa"));
  }
  dialogos.EsperarModal(QStringLiteral("fCliFor"), [](QWidget& w) {
    // The help: the search link, its address in the hint, and the advice.
    auto* pesquisa = w.findChild<QLabel*>(QStringLiteral("lPesNcm"));
    auto* contador = w.findChild<QLabel*>(QStringLiteral("lConNcm"));
    EXPECT_TRUE(pesquisa && pesquisa->text().contains(
                                "Clique aqui para pesquisar NCM na internet pela descrição comercial ou pela "
                                "categoria do produto"));
    EXPECT_TRUE(pesquisa && pesquisa->toolTip() == "https://ncm.example.gov.br/pesquisa");
    EXPECT_TRUE(contador &&
                contador->text() == "Pedir ao contador que te informe o código correto desse produto (Recomendado)");
    auto* nao = w.findChild<QPushButton*>(QStringLiteral("bNaoEnvNotNcm"));
    EXPECT_NE(nao, nullptr);
    if (nao) {
      EXPECT_EQ(nao->text(), "Não enviar a Nota");
    }
    return static_cast<int>(mrCancel);
  });
  EXPECT_FALSE(f->PrepararComponente(QStringLiteral("12")));
  EXPECT_TRUE(f->NcmInc);
  EXPECT_EQ(Texto("select ncm from itenotfi where cod = 121"), "99999999");
  EXPECT_EQ(Texto("select coalesce(obs, '') from notfis where c = 12"), "");
}

TEST_F(PrepararComponente, EnviarMesmoAssimGravaOsNcmsDigitados) {
  NotaInterestadual(12, 501);
  Exec("update itenotfi set ncm = '99999999' where cod = 121");
  auto f = AbrirPreparo();
  dialogos.EsperarModal(QStringLiteral("fCliFor"), [&f](QWidget& w) {
    EXPECT_EQ(w.windowTitle(), "Aviso de NCM incorreto ou vazio no produto");
    TabelaMemoria& t = *f->tAceNcm;
    EXPECT_EQ(t.FieldByName("CodIte")->AsInteger(), 121);
    EXPECT_EQ(t.FieldByName("Ncm")->AsString(), "99999999");
    t.Edit();
    t.FieldByName("Ncm")->SetAsString(QStringLiteral("61159500"));
    t.Post();
    auto* enviar = w.findChild<QPushButton*>(QStringLiteral("bEnvNotNcm"));
    EXPECT_NE(enviar, nullptr);
    if (!enviar) return 2;
    EXPECT_EQ(enviar->text(), "&Enviar a Nota mesmo assim");
    enviar->click();
    return 1;
  });
  EXPECT_TRUE(f->PrepararComponente(QStringLiteral("12")));
  EXPECT_EQ(Texto("select ncm from itenotfi where cod = 121"), "61159500");
  EXPECT_EQ(f->VAZaNFe1->NotasFiscais().Items(0).NFe().Det.Items(0).Prod.NCM, "99999999");
}

// Where the items carry an observation, the document's description shows
// it after the product's on one line (the schema refuses line breaks), cut
// to the 120 characters the document takes.
TEST_F(PrepararComponente, ObservacaoDoItemNaDescricaoDoProduto) {
  NotaInterestadual(12, 501);
  Exec("alter table itenotfi add column if not exists obs text");
  Exec("update itenotfi set obs = case cod when 121 then 'lote 5' || chr(13) || chr(10) || 'validade 12/2026' "
       "else repeat('x', 200) end");
  auto f = AbrirPreparo();
  ASSERT_TRUE(f->PrepararComponente(QStringLiteral("12")));
  NotaFiscal& nota = f->VAZaNFe1->NotasFiscais().Items(0);
  EXPECT_EQ(nota.NFe().Det.Items(0).Prod.xProd, "Meia lote 5 validade 12/2026");
  EXPECT_EQ(nota.NFe().Det.Items(1).Prod.xProd, "Cinto " + QString(114, u'x'));
  nota.Assinar();
  EXPECT_EQ(EsquemaPreparo(nota.XMLAssinado()), QString());
}

// ---- The twin forms -------------------------------------------------------------------

TEST_F(PrepararComponente, ResponsavelTecnicoECestPorVariante) {
  NotaInterestadual(12, 501);
  Exec("update itenotfi set codespsubtri = '01.003.00' where cod = 122");
  {
    TIni config(QStringLiteral("\\ini\\config.ini"));
    config.WriteString(QStringLiteral("RespTec"), QStringLiteral("CNPJ"), QStringLiteral("11444777000161"));
    config.WriteString(QStringLiteral("RespTec"), QStringLiteral("Contato"), QStringLiteral("Suporte NORVEL"));
    config.WriteString(QStringLiteral("RespTec"), QStringLiteral("Email"), QStringLiteral("suporte@example.com"));
    config.WriteString(QStringLiteral("RespTec"), QStringLiteral("Fone"), QStringLiteral("4130000000"));
  }
  auto nova = AbrirPreparo<tCadNotFisNew>();
  ASSERT_TRUE(nova->PrepararComponente(QStringLiteral("12")));
  const TNFe& n1 = nova->VAZaNFe1->NotasFiscais().Items(0).NFe();
  EXPECT_EQ(n1.infRespTec.CNPJ, "11444777000161");
  EXPECT_EQ(n1.infRespTec.xContato, "Suporte NORVEL");
  EXPECT_EQ(n1.Det.Items(1).Prod.CEST, "01.003.00");
  nova.reset();
  auto antiga = AbrirPreparo<tCadNotFis>();
  ASSERT_TRUE(antiga->PrepararComponente(QStringLiteral("12")));
  const TNFe& n2 = antiga->VAZaNFe1->NotasFiscais().Items(0).NFe();
  EXPECT_TRUE(n2.infRespTec.CNPJ.isEmpty());
  EXPECT_EQ(n2.Det.Items(1).Prod.CEST, "0100300");
}

// ---- Whole documents ----------------------------------------------------------------

TEST_F(PrepararComponente, DocumentoRegimeNormalParaContribuinteDeOutroEstado) {
  NotaInterestadual(12, 501);
  Exec("update notfis set valbru = 100, valfre = 10, valdes = 4, valliq = 118.2, tra = 'Transportes Rapidos', "
       "cgctra = '44555666000177', insesttra = '110042490114', endtra = 'Rua das Cargas, 5', cidtra = 'Campinas', "
       "uftra = 'SP', pla = 'abc-1234', ufpla = 'sp', sitfre = 1 where c = 12");
  Exec("update itenotfi set codtriicm = 0, codorimer = 0 where cod = 121");
  Exec("update itenotfi set codtriicm = 10, codorimer = 0, cfo = '6403', codespsubtri = '01.003.00' where cod = 122");
  Imposto(121, 1, "0", "12", "40", "4.80");
  Imposto(121, 2, "50", "5", "40", "2.00");
  Imposto(121, 4, "1", "1.65", "40", "0.66");
  Imposto(121, 5, "1", "7.6", "40", "3.04");
  Imposto(122, 1, "10", "12", "60", "7.20");
  Imposto(122, 6, "10", "18", "80", "7.20");
  Imposto(122, 2, "50", "5", "60", "3.00");
  Imposto(122, 4, "1", "1.65", "60", "0.99");
  Imposto(122, 5, "1", "7.6", "60", "4.56");
  Exec("insert into parnotfi (cnotfis, num, dat, val) values (12, '1', '2026-06-15', 39.4), "
       "(12, '2', '2026-07-15', 39.4), (12, '3', '2026-08-14', 39.4)");
  Exec("insert into volnotfi (codnotfis, qua, esp, mar, num, pesbru, pesliq) values "
       "(12, 2, 'CAIXA', 'TESTE', '1-2', 10.5, 9.75)");
  Exec("insert into notfisref (cnotfis, chaace) values "
       "(12, '41260611222333000181550010000004991000000015')");
  Exec("insert into dadprorur (cnotfis, uf, datemi, cgc, insest, mod, ser, numnot) values "
       "(12, 'PR', '2026-05-20', '12345678909', '9044016688', '04', '1', 321)");
  auto f = AbrirPreparo();
  f->Somar();
  ASSERT_TRUE(f->PrepararComponente(QStringLiteral("12")));
  ConferirDocumento(f->VAZaNFe1->NotasFiscais().Items(0), QStringLiteral("preparo_regime_normal.xml"));
  EXPECT_TRUE(f->TemST);
}

TEST_F(PrepararComponente, DocumentoSimplesNacionalComStRetida) {
  Ajustes(1);
  NotaInterestadual(12, 501);
  Exec("update notfis set cfop = '5405', uf = 'PR', cid = 'Curitiba', cgc = '44.555.666/0001-77', "
       "insest = '9044016688', natope = 'Venda de mercadoria com ST retida' where c = 12");
  Exec("update itenotfi set cfo = '5405', codtriicm = 500 where cnotfis = 12");
  Imposto(121, 6, "500", "0", "0", "0");
  Imposto(122, 6, "500", "0", "0", "0");
  Imposto(121, 4, "49", "0", "0", "0");
  Imposto(122, 5, "49", "0", "0", "0");
  auto f = AbrirPreparo();
  f->Somar();
  ASSERT_TRUE(f->PrepararComponente(QStringLiteral("12")));
  NotaFiscal& nota = f->VAZaNFe1->NotasFiscais().Items(0);
  EXPECT_EQ(nota.NFe().Det.Items(1).Imposto.ICMS.vBCSTRet, Decimal(375) / Decimal(10));   // 3 x 12.50
  EXPECT_EQ(nota.NFe().Det.Items(1).Imposto.ICMS.vICMSSTRet, Decimal(675) / Decimal(100));
  ConferirDocumento(nota, QStringLiteral("preparo_simples_st_retida.xml"));
}

TEST_F(PrepararComponente, DocumentoConsumidorDeOutroEstadoComPartilha) {
  NotaInterestadual(12, 501);
  Exec("update notfis set uf = 'BA', cid = 'Salvador', cgc = '123.456.789-09', insest = '', "
       "razsoc = 'Maria Consumidora' where c = 12");
  Exec("update itenotfi set codorimer = 1 where cod = 122");
  Imposto(121, 1, "0", "7", "40", "2.80");
  Imposto(122, 1, "0", "4", "60", "2.40");
  auto f = AbrirPreparo();
  f->Somar();
  ASSERT_TRUE(f->PrepararComponente(QStringLiteral("12")));
  NotaFiscal& nota = f->VAZaNFe1->NotasFiscais().Items(0);
  EXPECT_EQ(nota.NFe().Dest.indIEDest, TnfindIEDest::inNaoContribuinte);
  EXPECT_EQ(Texto("select coalesce(insest, '') from notfis where c = 12"), "");
  ConferirDocumento(nota, QStringLiteral("preparo_consumidor_partilha.xml"));
}

TEST_F(PrepararComponente, NfceSemDocumentoDoDestinatario) {
  Exec("insert into config (con, val) values ('ModNotFis', '65')");
  NotaInterestadual(12, 501);
  Exec("update notfis set mod = '65', ser = '002', uf = 'PR', cid = 'Curitiba', cgc = '', insest = '', cfop = '5102', "
       "razsoc = 'Consumidor', rua = 'Rua das Flores', natope = 'Venda ao consumidor' where c = 12");
  Exec("update itenotfi set cfo = '5102' where cnotfis = 12");
  Imposto(121, 1, "0", "18", "40", "7.20");
  Imposto(122, 1, "0", "18", "60", "10.80");
  Imposto(122, 2, "50", "5", "60", "3.00");
  auto f = AbrirPreparo();
  f->Somar();
  ASSERT_TRUE(f->PrepararComponente(QStringLiteral("12")));
  NotaFiscal& nota = f->VAZaNFe1->NotasFiscais().Items(0);
  ASSERT_EQ(nota.NFe().pag.Count(), 1);
  EXPECT_EQ(nota.NFe().pag.Items(0).tPag, TnfFormaPagamento::fpOutro);
  ConferirDocumento(nota, QStringLiteral("preparo_nfce.xml"));
  EXPECT_TRUE(nota.XMLAssinado().contains(QStringLiteral("<infNFeSupl><qrCode>")));
}

}  // namespace
