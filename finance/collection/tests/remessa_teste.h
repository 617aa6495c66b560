#pragma once
// Fixed remittance data for the writer tests: one account, one wallet and
// titles of two customers, on a fixed clock.  Each test changes what its
// case needs.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QString>

#include "finance/collection/cnab/arquivo_remessa.h"
#include "finance/collection/cnab/conferencia_cnab.h"
#include "finance/collection/cnab/dados_remessa.h"
#include "finance/collection/cnab/escritores_remessa.h"
#include "finance/collection/cnab/registro_remessa.h"

namespace remessa_teste {

inline RemessaContexto ContextoTeste(const QString& banco, const QString& car) {
  RemessaContexto c;
  c.CodCc = QStringLiteral("3");
  c.CodBan = banco;
  c.Ban = banco == QLatin1String("1") ? QStringLiteral("Banco do Brasil") : QStringLiteral("Bradesco");
  c.Age = QStringLiteral("1234");
  c.AgeDig = QStringLiteral("5");
  c.Con = QStringLiteral("98765");
  c.CcDig = QStringLiteral("4");
  c.CodCed = QStringLiteral("1234567");
  c.Car = car;
  c.Var = QStringLiteral("027");
  c.PadCNA = banco == QLatin1String("1") ? QStringLiteral("240") : QStringLiteral("400");
  c.SeqArqRem = QStringLiteral("00012");
  c.Raz = QStringLiteral("Comércio de Peças Ltda");
  c.Cgc = QStringLiteral("12345678000195");
  c.Carteira.Car = car;
  c.Carteira.Var = c.Var;
  c.PercentualMulta = Decimal(2);
  c.PercentualJuroMes = Decimal(1);
  c.Agora = QDateTime(QDate(2026, 3, 5), QTime(14, 30, 15));
  return c;
}

inline TituloRemessa TituloTeste(std::int64_t codparrec, const QString& car) {
  TituloRemessa t;
  t.CodCli = 10;
  t.CodParRec = codparrec;
  t.Raz = QStringLiteral("José da Conceição");
  t.Fan = QStringLiteral("Zé");
  t.Cgc = QStringLiteral("12345678909");
  t.Pes = 1;
  t.Rua = QStringLiteral("Rua das Acácias, 120");
  t.Bai = QStringLiteral("Jardim América");
  t.Cep = QStringLiteral("80010000");
  t.Cid = QStringLiteral("Curitiba");
  t.Uf = QStringLiteral("PR");
  t.VlrPag = *Decimal::LerSimples(u"300.00");
  t.DatVen = QDate(2026, 4, 10);
  t.DatEmi = QDate(2026, 3, 1);
  t.Doc = QStringLiteral("NF 881");
  t.NumPar = QStringLiteral("2");
  t.NumBlo = QStringLiteral("00000000321");
  t.Car = car;
  t.Parcelas = {codparrec};
  return t;
}

// One protest setting of the instalment and of the wallet, and the two
// positions a writer should give for it (first instruction, protest days).
struct CasoProtesto {
  const char *pro, *carPro, *tipDia, *diaPro, *carDiaPro;
  const char* esperado;
};

// The setting put on the context's wallet and on the title.
inline void AplicarProtesto(const CasoProtesto& k, RemessaContexto& c, TituloRemessa& t) {
  c.Carteira.Pro = QString::fromLatin1(k.carPro);
  c.Carteira.TipDia = QString::fromLatin1(k.tipDia);
  c.Carteira.DiaPro = QString::fromLatin1(k.carDiaPro);
  t.Cobranca.Pro = QString::fromLatin1(k.pro);
  t.Cobranca.DiaPro = QString::fromLatin1(k.diaPro);
}

// Writes the file as the remittance form would, and checks its structure.
inline QByteArray Escrever(EscritorRemessa escritor, int largura, const RemessaContexto& c,
                           const std::vector<TituloRemessa>& titulos, ResultadoRemessa* resultado = nullptr) {
  ArquivoRemessa a(largura);
  ResultadoRemessa r = escritor(c, titulos, a);
  if (resultado) *resultado = r;
  return a.Bytes();
}

// The file written and held against the structural check.
inline QByteArray EscreverConferido(EscritorRemessa escritor, int largura, const RemessaContexto& c,
                                    const std::vector<TituloRemessa>& titulos,
                                    ResultadoRemessa* resultado = nullptr) {
  const QByteArray f = Escrever(escritor, largura, c, titulos, resultado);
  const QStringList faltas = ConferirArquivoCnab(f, largura);
  EXPECT_TRUE(faltas.isEmpty()) << faltas.join(QLatin1Char('\n')).toStdString();
  return f;
}

// Positions from-to (counted from 1) of record n (counted from 1).
inline QByteArray Pos(const QByteArray& arquivo, int n, int de, int ate) {
  return RegistrosCnab(arquivo).value(n - 1).mid(de - 1, ate - de + 1);
}

}  // namespace remessa_teste
