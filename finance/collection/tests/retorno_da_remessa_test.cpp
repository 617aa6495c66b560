// test-label: unit
// From remittance to return: a title written by each 400-position
// remittance writer comes back in a return laid out as the bank echoes it
// (the company's fields of the header, the title's identification fields
// of the detail), and the shipped layouts read back the slip number as the
// instalment keeps it, the instalment code, and the file's account data.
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
      {"341", &GerarRemessa341_400, "109", "1234567", {{38, 62, 38}, {63, 70, 63}, {111, 120, 117}}, "1234", "987654",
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

}  // namespace
