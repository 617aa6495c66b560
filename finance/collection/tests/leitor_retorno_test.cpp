// test-label: unit
// Reading bank return files by the layouts of retorno.ini: recognition,
// header, segments, conversions and the banks' own rules; the shipped
// layouts against fixed return files.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <memory>

#include "finance/collection/cnab/conferencia_cnab.h"
#include "finance/collection/retorno/leitor_retorno.h"
#include "finance/collection/retorno/modelo_retorno.h"
#include "foundation/erros.h"
#include "foundation/ini/ini.h"
#include "testsupport/pasta_teste.h"

namespace {

// A retorno.ini written from the test's own text.
class IniRetornoTeste {
public:
  explicit IniRetornoTeste(const QString& texto) {
    const QString arq = dir_.filePath(QStringLiteral("retorno.ini"));
    QFile f(arq);
    f.open(QIODevice::WriteOnly);
    f.write(texto.toUtf8());
    f.close();
    ini_ = std::make_unique<TIni>(arq);
    modelo_ = std::make_unique<ModeloRetorno>(*ini_);
  }
  const ModeloRetorno& Modelo() const { return *modelo_; }

private:
  QTemporaryDir dir_;
  std::unique_ptr<TIni> ini_;
  std::unique_ptr<ModeloRetorno> modelo_;
};

// A line of n blanks with texts placed at 1-based positions.
QString LinhaPosicoesRetorno(int n, std::initializer_list<std::pair<int, QString>> campos) {
  QString l(n, u' ');
  for (const auto& [pos, txt] : campos) l.replace(pos - 1, txt.size(), txt);
  return l;
}

const QString kUmSegmento = QStringLiteral(
    "[Bancos]\nX=\n"
    "[X.HeaderArquivo]\nConBan=1,3\nCodBan=999\nAgeCod=4,7\nConNum=8,12\nCodCed=13,19\nDatRet=20,25\n"
    "[X.SegmentosIterativos]\nD=1,1,D\n"
    "[X.D]\nSerCodMov=2,3\nNosNum=4,14\nValOri=15,20\nValPag=21,26\nDatRec=27,34\nCodParRec=35,38\n");

QString Detalhe(const QString& cod, const QString& nn, const QString& ori, const QString& pag, const QString& rec) {
  return LinhaPosicoesRetorno(40, {{1, "D"}, {2, cod}, {4, nn}, {15, ori}, {21, pag}, {27, rec}, {35, "12"}});
}

TEST(LeitorRetorno, ReconheceOBancoPeloCabecalhoOuPeloLayout) {
  const QString duasEntradasLayout = QStringLiteral(
      "[Bancos]\nA=\nB=\n"
      "[A.Layouts]\nConBan=1,3\nCodBan=111\nPosTipLay=4,6\n240=Cnab\n"
      "[B.Layouts]\nConBan=1,3\nCodBan=222\nPosTipLay=4,6\n240=Cnab\n"
      "[B.Cnab.HeaderArquivo]\nConBan=1,3\nAgeCod=7,10\n");
  struct Caso { QString ini; QString primeira; LeituraRetorno::Falha falha; QString K, P; };
  const Caso casos[] = {
      {kUmSegmento, "9991234", LeituraRetorno::Falha::Nenhuma, "X", "X"},
      {duasEntradasLayout, "2222400077", LeituraRetorno::Falha::Nenhuma, "B", "B.Cnab"},
      {QStringLiteral("[Bancos]\n[X.HeaderArquivo]\nConBan=1,3\nCodBan=999\n"), "9991234",
       LeituraRetorno::Falha::SemBancos, "", ""},
      {kUmSegmento, "3331234", LeituraRetorno::Falha::NaoReconhecido, "", ""},
      // Recognised, but its layout gives no header field.
      {duasEntradasLayout, "1112400077", LeituraRetorno::Falha::CabecalhoVazio, "A", "A.Cnab"},
  };
  for (const Caso& c : casos) {
    IniRetornoTeste ini(c.ini);
    const LeituraRetorno l = LerRetorno(ini.Modelo(), {c.primeira, "D", "fim"});
    EXPECT_EQ(l.falha, c.falha) << c.primeira.toStdString();
    EXPECT_EQ(l.K, c.K);
    EXPECT_EQ(l.P, c.P);
  }
}

TEST(LeitorRetorno, ArquivoSemMovimentacaoPelaLarguraELinhas) {
  IniRetornoTeste ini(kUmSegmento);
  const QString l240(240, u'0'), l400(400, u'0');
  EXPECT_EQ(LerRetorno(ini.Modelo(), {l240, l240, l240, l240}).falha, LeituraRetorno::Falha::SemMovimentacao);
  EXPECT_EQ(LerRetorno(ini.Modelo(), {l400, l400}).falha, LeituraRetorno::Falha::SemMovimentacao);
  // Five lines of 240 carry a title: the file is read (and here not recognised).
  EXPECT_EQ(LerRetorno(ini.Modelo(), {l240, l240, l240, l240, l240}).falha, LeituraRetorno::Falha::NaoReconhecido);
}

TEST(LeitorRetorno, DatasDeSeisEOitoCaracteres) {
  struct Caso { const char* texto; QDate data; };
  const Caso casos[] = {
      {"311226", QDate(2026, 12, 31)},   {"31122026", QDate(2026, 12, 31)}, {"20261231", QDate(2026, 12, 31)},
      {"3112202", QDate()},              {"31022026", QDate()},             {"000000", QDate()},
      {"", QDate()},                     {"15011999", QDate(1999, 1, 15)},
  };
  for (const Caso& c : casos) EXPECT_EQ(ConverterDataRetorno(c.texto), c.data) << c.texto;
}

TEST(LeitorRetorno, DataDeRecebimentoVaziaDepoisDeUmaLinhaPaga) {
  IniRetornoTeste ini(kUmSegmento);
  const QStringList linhas = {"9991234",
                              Detalhe("06", "00000000001", "010000", "010150", "14122026"),
                              Detalhe("06", "00000000002", "005000", "005000", "        "),
                              Detalhe("02", "00000000003", "002000", "002000", "14122026"), "fim"};
  const LeituraRetorno l = LerRetorno(ini.Modelo(), linhas);
  ASSERT_EQ(l.registros.size(), 3u);
  EXPECT_EQ(l.registros[0].DatRec, QDate(2026, 12, 14));
  EXPECT_EQ(l.registros[0].ValPag, *Decimal::LerSimples(u"101.50"));
  EXPECT_FALSE(l.registros[1].DatRec.isValid());
  EXPECT_EQ(l.registros[1].ValPag, Decimal(50));
  // "02" is not a payment: neither date nor paid value is read.
  EXPECT_FALSE(l.registros[2].DatRec.isValid());
  EXPECT_EQ(l.registros[2].ValPag, Decimal());
  EXPECT_EQ(l.registros[2].CodParRec, "12");
}

TEST(LeitorRetorno, ValorPagoPelaSomaQuandoOLayoutNaoTemValPag) {
  IniRetornoTeste ini(QStringLiteral(
      "[Bancos]\nX=\n[X.HeaderArquivo]\nConBan=1,3\nCodBan=999\nAgeCod=4,7\n"
      "[X.SegmentosIterativos]\nD=1,1,D\n"
      "[X.D]\nSerCodMov=2,3\nValOri=4,9\nValJur=10,15\nValAba=16,21\nValDes=22,27\n"));
  const QStringList linhas = {"9991234",
                              LinhaPosicoesRetorno(30, {{1, "D06"}, {4, "010000"}, {10, "000250"}, {16, "000100"}, {22, "000050"}}),
                              LinhaPosicoesRetorno(30, {{1, "D09"}, {4, "010000"}, {10, "000250"}}), "fim"};
  const LeituraRetorno l = LerRetorno(ini.Modelo(), linhas);
  ASSERT_EQ(l.registros.size(), 2u);
  EXPECT_EQ(l.registros[0].ValPag, *Decimal::LerSimples(u"101"));
  EXPECT_EQ(l.registros[1].ValPag, Decimal());
}

const QString kIni756 = QStringLiteral(
    "[Bancos]\nS=\n[S.HeaderArquivo]\nConBan=1,3\nCodBan=756\nAgeCod=16,19\nConNum=20,24\n"
    "[S.SegmentosIterativos]\nD=1,1,D\n"
    "[S.D]\nSerCodMov=2,3\nValOri=4,9\nValPag=10,15\nValJur=16,21\nValOutDes=22,27\nDatRec=28,33\n");

TEST(LeitorRetorno, Banco756SegundaLinhaDeCabecalhoNoventaENoveEValorDoTitulo) {
  IniRetornoTeste ini(kIni756);
  const QString cabecalho = LinhaPosicoesRetorno(30, {{1, "756"}, {10, "ABCDEF"}, {16, "1111"}, {20, "22222"}});
  const QString segunda = LinhaPosicoesRetorno(30, {{1, "H"}, {16, "3069"}, {20, "12345"}});
  const QStringList linhas = {
      cabecalho, segunda,
      LinhaPosicoesRetorno(40, {{1, "D99"}, {4, "010150"}, {10, "010150"}, {16, "000100"}, {22, "000050"}, {28, "141226"}}),
      LinhaPosicoesRetorno(40, {{1, "D05"}, {4, "005000"}, {10, "004000"}, {16, "000100"}, {28, "141226"}}), "fim"};
  const LeituraRetorno l = LerRetorno(ini.Modelo(), linhas);
  EXPECT_EQ(l.cabecalho.Agencia, "3069");
  EXPECT_EQ(l.cabecalho.Conta, "12345");
  ASSERT_EQ(l.registros.size(), 2u);
  const RegistroRetorno& r = l.registros[0];
  EXPECT_EQ(r.SerCodMov, "06");
  EXPECT_EQ(r.DatRec, QDate(2026, 12, 14));
  EXPECT_EQ(r.ValPag, *Decimal::LerSimples(u"101.50"));
  EXPECT_EQ(r.ValOri, Decimal(100));
  // "05" reads its payment for 756; a title that differs from the paid value stays.
  EXPECT_EQ(l.registros[1].DatRec, QDate(2026, 12, 14));
  EXPECT_EQ(l.registros[1].ValOri, Decimal(50));

  const QString zeros = LinhaPosicoesRetorno(30, {{1, "756"}, {10, "000000"}, {16, "4444"}, {20, "55555"}});
  EXPECT_EQ(LerRetorno(ini.Modelo(), {zeros, segunda, "fim"}).cabecalho.Agencia, "4444");
}

TEST(LeitorRetorno, NossoNumeroDoBanco001PeloCedenteEOitentaESete) {
  const QString ini = QStringLiteral(
      "[Bancos]\nB=\n[B.HeaderArquivo]\nConBan=1,3\nCodBan=%1\nCodCed=4,10\n"
      "[B.SegmentosIterativos]\nD=1,1,D\n[B.D]\nSerCodMov=2,3\nNosNum=4,20\n");
  struct Caso { const char* banco; const char* cedente; const char* nosso; const char* esperado; };
  const Caso casos[] = {
      {"001", "123456", "12345678901234567", "12345678901"},
      {"001", "1234567", "12345678901234567", "12345678901234567"},
      {"001", "123456", "87123456789999", "800000012345678"},
      {"104", "1234567", "8712345678", "800000012345678"},
      {"341", "1234567", "8712345678", "8712345678"},
  };
  for (const Caso& c : casos) {
    IniRetornoTeste i(ini.arg(QLatin1String(c.banco)));
    const QStringList linhas = {LinhaPosicoesRetorno(12, {{1, c.banco}, {4, c.cedente}}),
                                LinhaPosicoesRetorno(25, {{1, "D02"}, {4, c.nosso}}), "fim"};
    const LeituraRetorno l = LerRetorno(i.Modelo(), linhas);
    ASSERT_EQ(l.registros.size(), 1u) << c.banco;
    EXPECT_EQ(l.registros[0].NosNum, c.esperado) << c.banco << " " << c.cedente;
  }
}

TEST(LeitorRetorno, PosicaoMalFormadaEErroDeConfiguracao) {
  for (const char* valor : {"16", "16;17", "a,b", "17,16"}) {
    IniRetornoTeste ini(QStringLiteral("[Bancos]\nX=\n[X.HeaderArquivo]\nConBan=%1\nCodBan=999\n").arg(valor));
    EXPECT_THROW(LerRetorno(ini.Modelo(), {"9991234", "D", "fim"}), tMeuErro) << valor;
  }
}

TEST(LeitorRetorno, DescricaoDaOcorrenciaPelaSecaoOuPelaTabela) {
  IniRetornoTeste semSecao(kUmSegmento);
  EXPECT_EQ(DescricaoOcorrencia(semSecao.Modelo(), "X", "06"), QStringLiteral("Liquidação."));
  EXPECT_EQ(DescricaoOcorrencia(semSecao.Modelo(), "X", "47"), QStringLiteral("Baixa com Transferência para desconto."));
  EXPECT_EQ(DescricaoOcorrencia(semSecao.Modelo(), "X", "99"), QString());
  IniRetornoTeste comSecao(kUmSegmento + QStringLiteral("[X.IdentificacaoOcorrencia]\n06=Pago\n"));
  EXPECT_EQ(DescricaoOcorrencia(comSecao.Modelo(), "X", "06"), QStringLiteral("Pago"));
  EXPECT_EQ(DescricaoOcorrencia(comSecao.Modelo(), "X", "02"), QString());
}

TEST(LeitorRetorno, LinhasEmWindows1252ComCrLfOuLf) {
  const QByteArray bytes("Jo\xe3o\r\nS\xe3o Paulo\nfim\r\n");
  EXPECT_EQ(LinhasRetorno(bytes), (QStringList{QStringLiteral("João"), QStringLiteral("São Paulo"), "fim"}));
}

// The shipped layouts against return files laid out by the banks' manuals.
class RetornoDistribuido : public ::testing::Test {
protected:
  RetornoDistribuido() : ini_(PastaTeste::Fontes() + QStringLiteral("/resources/ini/retorno.ini")), modelo_(ini_) {}
  LeituraRetorno Ler(const QString& arquivo) {
    QFile f(PastaTeste::Fontes() + QStringLiteral("/finance/collection/tests/dados/") + arquivo);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    return LerRetorno(modelo_, LinhasRetorno(f.readAll()));
  }
  TIni ini_;
  ModeloRetorno modelo_;
};

// A reading as text, one field a line and a blank line before each record;
// the rejection notes' line breaks become "|".
QString TextoLeituraRetorno(const ModeloRetorno& m, const LeituraRetorno& l) {
  const auto data = [](const QDate& d) { return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QString(); };
  const auto valor = [](const Decimal& v) { return v.Formatar(2, false); };
  const CabecalhoRetorno& c = l.cabecalho;
  QString t = QStringLiteral("K=%1\nP=%2\nBanco=%3\nAgencia=%4\nConta=%5\nCedente=%6\nDatRet=%7\n")
                  .arg(l.K, l.P, c.Banco, c.Agencia, c.Conta, c.Cedente, c.DatRet);
  for (const RegistroRetorno& r : l.registros) {
    t += QStringLiteral("\nSerCodMov=%1\nMovimento=%2\nCli=%3\nCgc=%4\nDatVen=%5\nDatRec=%6\nDatLanCc=%7\n")
             .arg(r.SerCodMov, DescricaoOcorrencia(m, l.K, r.SerCodMov), r.Cli, r.Cgc, data(r.DatVen), data(r.DatRec),
                  data(r.DatLanCc));
    t += QStringLiteral("ValOri=%1\nValPag=%2\nValCus=%3\nValJur=%4\nValOutDes=%5\nValLiq=%6\n")
             .arg(valor(r.ValOri), valor(r.ValPag), valor(r.ValCus), valor(r.ValJur), valor(r.ValOutDes),
                  valor(r.ValLiq));
    t += QStringLiteral("CodParRec=%1\nNosNum=%2\nObs=%3\n").arg(r.CodParRec, r.NosNum, QString(r.Obs).replace(u'\n', u'|'));
  }
  return t;
}

// Each shipped layout against a file holding an accepted title, a paid one
// with interest and a rejected one with two reasons, and the reading
// expected of it, written by hand from the bank's layout.
TEST_F(RetornoDistribuido, CadaLayoutLeSeuArquivoDeReferencia) {
  const char* const arquivos[] = {"retorno001_240", "retorno104_240", "retorno237_400", "retorno341_240",
                                  "retorno341_400", "retorno399_400", "retorno748_400", "retorno756_240",
                                  "retorno756_400"};
  for (const char* nome : arquivos) {
    SCOPED_TRACE(nome);
    const LeituraRetorno l = Ler(QString::fromLatin1(nome) + QStringLiteral(".ret"));
    ASSERT_EQ(l.falha, LeituraRetorno::Falha::Nenhuma);
    QFile esperado(PastaTeste::Fontes() + QStringLiteral("/finance/collection/tests/dados/") + QString::fromLatin1(nome) +
                   QStringLiteral(".esperado"));
    ASSERT_TRUE(esperado.open(QIODevice::ReadOnly));
    EXPECT_EQ(TextoLeituraRetorno(modelo_, l).toStdString(), QString::fromUtf8(esperado.readAll()).toStdString());
  }
}

// The 400-position reference files as their banks lay them out: the
// return checker finds nothing in them, and finds each fault the files once
// had (Itau's trailer totals one place to the left, Sicoob's header with a
// "Ç" and numeric places left blank) or a count that disagrees: of titles
// with their total, or (Sicoob) of the details alone.
TEST_F(RetornoDistribuido, ArquivosDe400PosicoesPassamNaConferencia) {
  for (const char* nome : {"retorno237_400", "retorno341_400", "retorno399_400", "retorno748_400", "retorno756_400"}) {
    SCOPED_TRACE(nome);
    QFile f(PastaTeste::Fontes() + QStringLiteral("/finance/collection/tests/dados/") + QString::fromLatin1(nome) +
            QStringLiteral(".ret"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(ConferirRetornoCnab400(f.readAll()).join(u'\n').toStdString(), "");
  }
  const auto arquivo = [](const char* nome) {
    QFile f(PastaTeste::Fontes() + QStringLiteral("/finance/collection/tests/dados/") + QString::fromLatin1(nome));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  };
  // One record changed at a 1-based position (0 the header, -1 the trailer).
  const auto mudado = [](QByteArray bytes, int registro, int posicao, const QByteArray& texto) {
    QList<QByteArray> regs = RegistrosCnab(bytes);
    QByteArray& r = regs[registro < 0 ? regs.size() + registro : registro];
    r.replace(posicao - 1, texto.size(), texto);
    return regs.join("\r\n") + "\r\n";
  };
  const QByteArray itau = arquivo("retorno341_400.ret"), sicoob = arquivo("retorno756_400.ret");
  const struct {
    const char* nome;
    QByteArray bytes;
    const char* falta;
  } casos[] = {
      {"totais do Itaú uma posição à esquerda", mudado(itau, -1, 208, "0000" "0000000300000000043025" " "), "posições 213 a 234"},
      {"cabeçalho com Ç", mudado(sicoob, 0, 12, "COBRAN\xc7A"), "cabeçalho"},
      {"lugar numérico em branco", mudado(sicoob, -1, 98, "        "), "posições 98 a 127"},
      {"contagem que não confere", mudado(sicoob, -1, 18, "00000004"), "posições 18 a 39"},
      {"total que não confere", mudado(itau, -1, 26, "00000000043026"), "posições 18 a 39"},
      {"detalhes do Sicoob que não conferem", mudado(sicoob, -1, 164, "00000004"),
       "rodapé, posições 164 a 171: 00000004 detalhes, contados 3"},
  };
  for (const auto& c : casos) {
    const QStringList faltas = ConferirRetornoCnab400(c.bytes);
    EXPECT_TRUE(faltas.join(u'\n').contains(QString::fromUtf8(c.falta))) << c.nome << ": " << faltas.join(u'\n').toStdString();
  }
}

// Every shipped layout's reference file passes its bank's numeric places,
// and a blank left in one of them (where the files once kept blanks) is
// found, in the record and places that hold it.
TEST_F(RetornoDistribuido, LugaresNumericosDeCadaLeiaute) {
  const auto arquivo = [](const char* nome) {
    QFile f(PastaTeste::Fontes() + QStringLiteral("/finance/collection/tests/dados/") + QString::fromLatin1(nome));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  };
  const auto conferir = [](const QByteArray& bytes) {
    return (RegistrosCnab(bytes).value(0).size() == 240 ? ConferirRetornoCnab240(bytes) : ConferirRetornoCnab400(bytes))
        .join(u'\n');
  };
  // registro: 1-based record (-1 the trailer); posicao 1-based.
  const struct {
    const char* nome;
    int registro, posicao, tamanho;
    const char* falta;
  } casos[] = {
      {"retorno001_240.ret", 1, 226, 15, "registro 1 (0), posições 226 a 240"},
      {"retorno001_240.ret", 3, 37, 1, "registro 3 (3T), posições 37 a 37"},
      {"retorno104_240.ret", 4, 154, 4, "registro 4 (3U), posições 154 a 157"},
      {"retorno104_240.ret", 9, 100, 1, "registro 9 (5), posições 18 a 115"},
      {"retorno237_400.ret", 2, 139, 8, "registro 2 (1), posições 127 a 173"},
      {"retorno237_400.ret", 3, 302, 3, "registro 3 (1), posições 296 a 304"},
      {"retorno237_400.ret", 2, 315, 4, "registro 2 (1), posições 315 a 318"},
      {"retorno237_400.ret", 4, 369, 2, "registro 4 (1), posições 369 a 370"},
      {"retorno341_240.ret", 1, 33, 16, "registro 1 (0), posições 33 a 48"},
      {"retorno341_240.ret", 1, 71, 1, "registro 1 (0), posições 71 a 71"},
      {"retorno341_240.ret", 2, 72, 1, "registro 2 (1), posições 72 a 72"},
      {"retorno341_240.ret", 5, 58, 1, "registro 5 (3T), posições 58 a 58"},
      {"retorno341_400.ret", 2, 255, 13, "registro 2 (1), posições 216 a 292"},
      {"retorno399_400.ret", 3, 147, 6, "registro 3 (1), posições 147 a 173"},
      {"retorno748_400.ret", 2, 329, 8, "registro 2 (1), posições 329 a 336"},
      {"retorno756_240.ret", 7, 37, 1, "registro 7 (3T), posições 37 a 37"},
      {"retorno756_400.ret", 2, 107, 1, "registro 2 (1), posições 107 a 116"},
      {"retorno756_400.ret", -1, 8, 3, "registro 5 (9), posições 1 a 10"},
      {"retorno237_400.ret", 4, 323, 6, "registro 4 (1), posições 319 a 328"},
      {"retorno756_400.ret", -1, 150, 13, "registro 5 (9), posições 138 a 163"},
      {"retorno756_400.ret", -1, 172, 11, "registro 5 (9), posições 172 a 182"},
      {"retorno756_400.ret", -1, 164, 8, "rodapé, posições 164 a 171"},
  };
  for (const char* nome : {"retorno001_240.ret", "retorno104_240.ret", "retorno341_240.ret", "retorno756_240.ret"}) {
    SCOPED_TRACE(nome);
    EXPECT_EQ(ConferirRetornoCnab240(arquivo(nome)).join(u'\n').toStdString(), "");
  }
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string(c.nome) + " " + c.falta);
    QList<QByteArray> regs = RegistrosCnab(arquivo(c.nome));
    ASSERT_GE(regs.size(), 2);
    QByteArray& r = regs[c.registro < 0 ? regs.size() - 1 : c.registro - 1];
    r.replace(c.posicao - 1, c.tamanho, QByteArray(c.tamanho, ' '));
    const QString faltas = conferir(regs.join("\r\n") + "\r\n");
    EXPECT_TRUE(faltas.contains(QString::fromUtf8(c.falta))) << faltas.toStdString();
  }
  // A bank with no shipped layout is not passed as sound.
  QByteArray outro = arquivo("retorno756_240.ret");
  for (qsizetype i = 0; i < outro.size(); i += 242) outro.replace(i, 3, "999");
  EXPECT_TRUE(ConferirRetornoCnab240(outro).join(u'\n').contains("banco 999 sem leiaute de retorno de 240 posições"));
}

TEST_F(RetornoDistribuido, Sicoob240SegmentosTEU) {
  const LeituraRetorno l = Ler(QStringLiteral("retorno756_240.ret"));
  ASSERT_EQ(l.falha, LeituraRetorno::Falha::Nenhuma);
  EXPECT_EQ(l.K, "756_240");
  EXPECT_EQ(l.cabecalho.Banco, "756");
  EXPECT_EQ(l.cabecalho.Agencia, "03069");
  EXPECT_EQ(l.cabecalho.Conta, "000000012345");
  EXPECT_EQ(l.cabecalho.Cedente, "12345");
  EXPECT_EQ(l.cabecalho.DatRet, "15122026");
  ASSERT_EQ(l.registros.size(), 3u);
  const RegistroRetorno& aceito = l.registros[0];
  EXPECT_EQ(aceito.SerCodMov, "02");
  EXPECT_EQ(aceito.NosNum, "0000000101");
  EXPECT_EQ(aceito.CodParRec, "501");
  EXPECT_EQ(aceito.DatVen, QDate(2027, 1, 20));
  EXPECT_EQ(aceito.ValOri, *Decimal::LerSimples(u"150.25"));
  EXPECT_EQ(aceito.Cgc, "000012345678909");
  EXPECT_EQ(aceito.Cli, "CLIENTE UM");
  const RegistroRetorno& pago = l.registros[1];
  EXPECT_EQ(pago.SerCodMov, "06");
  EXPECT_EQ(pago.ValOri, Decimal(100));
  EXPECT_EQ(pago.ValJur, *Decimal::LerSimples(u"1.50"));
  EXPECT_EQ(pago.ValPag, *Decimal::LerSimples(u"101.50"));
  EXPECT_EQ(pago.ValLiq, Decimal(99));
  EXPECT_EQ(pago.ValCus, *Decimal::LerSimples(u"2.50"));
  EXPECT_EQ(pago.DatRec, QDate(2026, 12, 14));
  EXPECT_EQ(pago.DatLanCc, QDate(2026, 12, 15));
  const RegistroRetorno& rejeitado = l.registros[2];
  EXPECT_EQ(rejeitado.SerCodMov, "03");
  EXPECT_EQ(rejeitado.Obs, QStringLiteral("Nosso Número Inválido\nData de Vencimento Inválida\n"));
  EXPECT_EQ(DescricaoOcorrencia(modelo_, l.K, "06"), QStringLiteral("Liquidação"));
}

TEST_F(RetornoDistribuido, Bradesco400) {
  const LeituraRetorno l = Ler(QStringLiteral("retorno237_400.ret"));
  ASSERT_EQ(l.falha, LeituraRetorno::Falha::Nenhuma);
  EXPECT_EQ(l.K, "237_400");
  EXPECT_EQ(l.cabecalho.Banco, "237");
  EXPECT_EQ(l.cabecalho.Cedente, "00000000000001234567");
  EXPECT_EQ(l.cabecalho.DatRet, "151226");
  ASSERT_EQ(l.registros.size(), 3u);
  const RegistroRetorno& pago = l.registros[1];
  EXPECT_EQ(pago.SerCodMov, "06");
  EXPECT_EQ(pago.CodParRec, "802");
  EXPECT_EQ(pago.NosNum, "00000000802");  // without its check digit
  EXPECT_EQ(pago.Cgc, "");
  EXPECT_EQ(pago.DatVen, QDate(2026, 12, 10));
  EXPECT_EQ(pago.DatRec, QDate(2026, 12, 14));
  EXPECT_EQ(pago.DatLanCc, QDate(2026, 12, 15));
  EXPECT_EQ(pago.ValOri, Decimal(200));
  EXPECT_EQ(pago.ValPag, *Decimal::LerSimples(u"203.50"));
  EXPECT_EQ(pago.ValJur, *Decimal::LerSimples(u"3.50"));
  EXPECT_EQ(pago.ValCus, *Decimal::LerSimples(u"2.10"));
  const RegistroRetorno& rejeitado = l.registros[2];
  EXPECT_EQ(rejeitado.SerCodMov, "03");
  EXPECT_FALSE(rejeitado.DatRec.isValid());
  EXPECT_EQ(rejeitado.Obs, QStringLiteral("Nosso número inválido\nValor do título inválido\n"));
}

}  // namespace
