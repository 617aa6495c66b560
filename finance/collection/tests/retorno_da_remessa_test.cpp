// test-label: unit
// From remittance to return: a title written by each remittance writer
// comes back in a return laid out as the bank echoes it (the company's
// fields of the header, the title's identification fields of the detail,
// each at the bank's own return position), and the shipped layouts read
// back the slip number as the instalment keeps it, the instalment code, and
// the file's account data.
#include <gtest/gtest.h>

#include <QDir>
#include <utility>
#include <vector>

#include "finance/collection/retorno/leitor_retorno.h"
#include "finance/collection/retorno/modelo_retorno.h"
#include "finance/collection/tests/remessa_teste.h"
#include "foundation/ini/ini.h"
#include "testsupport/pasta_teste.h"

namespace {

// start, end of the remittance line -> start of the return line.
struct EcoRetorno {
  int de, ate, para;
};

// The bank's return of one remittance: its header with "RETORNO", one
// detail of occurrence 06 carrying the echoed fields, and the trailer.
QStringList RetornoDaRemessa(const QByteArray& remessa, const std::vector<EcoRetorno>& ecos) {
  const QList<QByteArray> registros = RegistrosCnab(remessa);
  QString cabecalho = QString::fromLatin1(registros.value(0));
  cabecalho.replace(1, 8, QStringLiteral("2RETORNO"));
  const QString detalheRemessa = QString::fromLatin1(registros.value(1));
  QString detalhe(400, u' ');
  detalhe[0] = u'1';
  detalhe.replace(108, 2, QStringLiteral("06"));
  for (const EcoRetorno& e : ecos) detalhe.replace(e.para - 1, e.ate - e.de + 1, detalheRemessa.mid(e.de - 1, e.ate - e.de + 1));
  QString rodape(400, u' ');
  rodape[0] = u'9';
  return {cabecalho, detalhe, rodape};
}

TEST(RetornoDaRemessa, CadaBancoDevolveOTituloQueRecebeu) {
  using namespace remessa_teste;
  struct Caso {
    const char* banco;
    EscritorRemessa escritor;
    const char* carteira;
    const char* numBlo;  // the slip number as the instalment keeps it
    std::vector<EcoRetorno> ecos;
    const char* agencia;
    const char* conta;
    const char* cedente;
  };
  const Caso casos[] = {
      // Company's control field, our-number with its digit, the title's own number.
      {"237", &GerarRemessa237_400, "09", "00000000321", {{38, 62, 38}, {71, 82, 71}, {111, 120, 117}}, "", "",
       "00000000000001234567"},
      {"341", &GerarRemessa341_400, "109", "1234567", {{38, 62, 38}, {63, 70, 63}, {111, 120, 117}}, "1234", "98765",
       ""},
      // Eleven positions of our-number, the title's own number.
      {"399", &GerarRemessa399_400, "1", "01234567895", {{63, 73, 63}, {111, 120, 117}}, "1234", "9876543", ""},
      // Our-number with its digit, the title's own number.
      {"748", &GerarRemessa748_400, "1", "26200015", {{48, 56, 48}, {111, 120, 117}}, "", "", "12345"},
      // Cooperative, account and agreement, our-number with its digit, the title's own number.
      {"756", &GerarRemessa756_400, "1", "0000321", {{18, 37, 18}, {63, 74, 63}, {111, 120, 117}}, "1234",
       "00098765", "000000"},
  };
  TIni ini(PastaTeste::Fontes() + QStringLiteral("/resources/ini/retorno.ini"));
  const ModeloRetorno modelo(ini);
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.banco);
    RemessaContexto contexto = ContextoTeste(QString::fromLatin1(c.banco), QString::fromLatin1(c.carteira));
    if (QLatin1String(c.banco) == QLatin1String("399")) contexto.Con = QStringLiteral("9876543");
    if (QLatin1String(c.banco) == QLatin1String("748")) contexto.CodCed = QStringLiteral("12345");
    if (QLatin1String(c.banco) == QLatin1String("756")) {
      contexto.Con = QStringLiteral("98765");
      contexto.ModSer = contexto.Carteira.ModSer = QStringLiteral("01");
      contexto.Pos = QStringLiteral("01");
    }
    TituloRemessa titulo = TituloTeste(501, QString::fromLatin1(c.carteira));
    titulo.NumBlo = QString::fromLatin1(c.numBlo);
    titulo.Cobranca.Car = QString::fromLatin1(c.carteira);
    const QByteArray remessa = EscreverConferido(c.escritor, 400, contexto, {titulo});
    const LeituraRetorno l = LerRetorno(modelo, RetornoDaRemessa(remessa, c.ecos));
    ASSERT_EQ(l.falha, LeituraRetorno::Falha::Nenhuma) << RetornoDaRemessa(remessa, c.ecos).join(u'\n').toStdString();
    EXPECT_EQ(l.K, QString::fromLatin1(c.banco) + QStringLiteral("_400"));
    EXPECT_EQ(l.cabecalho.Agencia, QString::fromLatin1(c.agencia));
    EXPECT_EQ(l.cabecalho.Conta, QString::fromLatin1(c.conta));
    EXPECT_EQ(l.cabecalho.Cedente, QString::fromLatin1(c.cedente));
    ASSERT_EQ(l.registros.size(), 1u);
    EXPECT_EQ(l.registros[0].NosNum, QString::fromLatin1(c.numBlo));
    EXPECT_EQ(l.registros[0].CodParRec.toInt(), 501);
  }
}

// The bank's 240-position return of one remittance: the file and batch
// headers marked as a return, per segment P a segment T of occurrence 06
// carrying the echoed fields (due date and value where every bank keeps
// them) and a segment U with the payment, then the two trailers.
QStringList RetornoDaRemessa240(const QByteArray& remessa, const std::vector<EcoRetorno>& ecos) {
  const QList<QByteArray> registros = RegistrosCnab(remessa);
  QString arquivo = QString::fromLatin1(registros.value(0));
  arquivo[142] = u'2';
  QString lote = QString::fromLatin1(registros.value(1));
  lote[8] = u'T';
  const QString banco = arquivo.left(3);
  QStringList linhas = {arquivo, lote};
  auto registro = [&](QChar segmento) {
    QString l(240, u' ');
    l.replace(0, 8, banco + QStringLiteral("00013"));
    l.replace(8, 5, QString::number(linhas.size() - 1).rightJustified(5, u'0'));
    l[13] = segmento;
    l.replace(15, 2, QStringLiteral("06"));
    return l;
  };
  for (const QByteArray& r : registros) {
    const QString p = QString::fromLatin1(r);
    if (p.mid(7, 1) != QLatin1String("3") || p.mid(13, 1) != QLatin1String("P")) continue;
    QString t = registro(u'T');
    t.replace(73, 8, p.mid(77, 8));
    t.replace(81, 15, p.mid(85, 15));
    for (const EcoRetorno& e : ecos) t.replace(e.para - 1, e.ate - e.de + 1, p.mid(e.de - 1, e.ate - e.de + 1));
    linhas << t;
    QString u = registro(u'U');
    u.replace(77, 15, p.mid(85, 15));
    u.replace(137, 16, QStringLiteral("1004202611042026"));
    linhas << u;
  }
  QString rodapeLote(240, u' ');
  rodapeLote.replace(0, 8, banco + QStringLiteral("00015"));
  QString rodapeArquivo(240, u' ');
  rodapeArquivo.replace(0, 8, banco + QStringLiteral("99999"));
  return linhas << rodapeLote << rodapeArquivo;
}

TEST(RetornoDaRemessa, Cada240DevolveOTituloQueRecebeu) {
  using namespace remessa_teste;
  struct Caso {
    const char* banco;
    EscritorRemessa escritor;
    const char* carteira;
    const char* modalidade;
    const char* numBlo;
    std::vector<EcoRetorno> ecos;  // segment P -> segment T
    const char* agencia;
    const char* conta;
    const char* cedente;
  };
  const Caso casos[] = {
      // Agreement of seven digits: the seventeen digits of the slip, in the same place.
      {"001", &GerarRemessa001_240, "17", "", "12345670000000321", {{38, 57, 38}, {196, 220, 106}}, "01234",
       "000000098765", nullptr},
      // SIGCB: the modality and fifteen digits sent at 41-57 come back at 40-56.
      {"104", &GerarRemessa104_240, "14", "4", "14000000000000321", {{41, 57, 40}, {196, 220, 106}}, "01234", "",
       "234567"},
      // The wallet, the eight digits and their check digit, in the same places.
      {"341", &GerarRemessa341_240, "109", "", "00000321", {{38, 49, 38}, {196, 220, 106}}, "1234", "98765", ""},
  };
  TIni ini(PastaTeste::Fontes() + QStringLiteral("/resources/ini/retorno.ini"));
  const ModeloRetorno modelo(ini);
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.banco);
    RemessaContexto contexto = ContextoTeste(QString::fromLatin1(c.banco), QString::fromLatin1(c.carteira));
    contexto.PadCNA = QStringLiteral("240");
    contexto.ModSer = contexto.Carteira.ModSer = QString::fromLatin1(c.modalidade);
    contexto.Var = contexto.Carteira.Var = QStringLiteral("019");
    std::vector<TituloRemessa> titulos;
    for (std::int64_t cod : {501, 502}) {
      TituloRemessa t = TituloTeste(cod, QString::fromLatin1(c.carteira));
      t.NumBlo = QString::fromLatin1(c.numBlo).chopped(1) + QString::number(cod - 500);
      t.Cobranca.Car = QString::fromLatin1(c.carteira);
      titulos.push_back(t);
    }
    const QByteArray remessa = EscreverConferido(c.escritor, 240, contexto, titulos);
    const QStringList retorno = RetornoDaRemessa240(remessa, c.ecos);
    const LeituraRetorno l = LerRetorno(modelo, retorno);
    ASSERT_EQ(l.falha, LeituraRetorno::Falha::Nenhuma) << retorno.join(u'\n').toStdString();
    EXPECT_EQ(l.K, QString::fromLatin1(c.banco) + QStringLiteral("_240"));
    EXPECT_EQ(l.cabecalho.Agencia, QString::fromLatin1(c.agencia));
    EXPECT_EQ(l.cabecalho.Conta, QString::fromLatin1(c.conta));
    if (c.cedente) {
      EXPECT_EQ(l.cabecalho.Cedente, QString::fromLatin1(c.cedente));
    }
    ASSERT_EQ(l.registros.size(), titulos.size());
    for (size_t i = 0; i < titulos.size(); ++i) {
      EXPECT_EQ(l.registros[i].NosNum, titulos[i].NumBlo);
      EXPECT_EQ(l.registros[i].CodParRec.toLongLong(), titulos[i].CodParRec);
      EXPECT_EQ(l.registros[i].ValPag, titulos[i].VlrPag);
      EXPECT_EQ(l.registros[i].DatRec, QDate(2026, 4, 10));
    }
  }
}

}  // namespace
