#include <gtest/gtest.h>

#include "foundation/erros.h"
#include "nfe/model/chave_acesso.h"
#include "nfe/model/estados.h"

namespace {
// A key of SP, May 2019, CNPJ 11.222.333/0001-81, model 55, series 001.
const QString ChaveSP = QStringLiteral("35190511222333000181550010000001231123456794");

QString ComDigitoChave(const QString& chave43) {
  int digito = -1;
  EXPECT_TRUE(CalcularDigitoChaveAcesso(chave43, digito));
  return chave43 + QString::number(digito);
}

TEST(ChaveAcesso, DigitoVerificador) {
  struct Caso {
    const char* chave43;
    int digito;
  } casos[] = {{"3519051122233300018155001000000123112345679", 4},
               {"4120031122233300018165002000001234987654321", 0}};
  for (const Caso& c : casos) {
    int digito = -1;
    EXPECT_TRUE(CalcularDigitoChaveAcesso(QString::fromLatin1(c.chave43), digito));
    EXPECT_EQ(digito, c.digito) << c.chave43;
  }
  int digito = 7;
  EXPECT_FALSE(CalcularDigitoChaveAcesso(QStringLiteral("351905112223330001815500100000012311234567"), digito));
  EXPECT_FALSE(CalcularDigitoChaveAcesso(ChaveSP, digito));
  EXPECT_EQ(digito, 7);
}

TEST(ChaveAcesso, Verificacao) {
  EXPECT_TRUE(VerificarChaveAcesso(ChaveSP));
  EXPECT_TRUE(VerificarChaveAcesso(QStringLiteral("3519 0511 2223 3300 0181 5500 1000 0001 2311 2345 6794")));
  EXPECT_TRUE(VerificarChaveAcesso(QStringLiteral("NFe") + ChaveSP));
  EXPECT_FALSE(VerificarChaveAcesso(QStringLiteral("35190511222333000181550010000001231123456795")));  // digit
  EXPECT_FALSE(VerificarChaveAcesso(ChaveSP.left(43)));
  EXPECT_FALSE(VerificarChaveAcesso(ChaveSP + u'0'));
  // State 99, month 13 and a wrong CNPJ, each with its right check digit.
  EXPECT_FALSE(VerificarChaveAcesso(ComDigitoChave(QStringLiteral("9919051122233300018155001000000123112345679"))));
  EXPECT_FALSE(VerificarChaveAcesso(ComDigitoChave(QStringLiteral("3519131122233300018155001000000123112345679"))));
  EXPECT_FALSE(VerificarChaveAcesso(ComDigitoChave(QStringLiteral("3519051122233300018255001000000123112345679"))));
  // The Federal District's other codes are states of a key too.
  EXPECT_TRUE(VerificarChaveAcesso(ComDigitoChave(QStringLiteral("9119051122233300018155001000000123112345679"))));
}

TEST(ChaveAcesso, SerieDePessoaFisicaUsaOCpf) {
  // Series 920: the issuer is the CPF of digits 10-20, not the CNPJ.
  const QString comCnpj = ComDigitoChave(QStringLiteral("3519051122233300018155920000000123112345679"));
  EXPECT_FALSE(VerificarChaveAcesso(comCnpj));
  const QString comCpf = ComDigitoChave(QStringLiteral("3519050005299822472555920000000123112345679"));
  EXPECT_TRUE(VerificarChaveAcesso(comCpf));
  EXPECT_TRUE(VerificarChaveAcesso(ComDigitoChave(QStringLiteral("3519050005299822472555969000000123112345679"))));
  EXPECT_FALSE(VerificarChaveAcesso(ComDigitoChave(QStringLiteral("3519050005299822472555970000000123112345679"))));
}

TEST(ChaveAcesso, Partes) {
  EXPECT_EQ(PegarModeloChave(ChaveSP).toStdString(), "55");
  EXPECT_EQ(PegarModeloChave(QStringLiteral("35190511222333000181550010000001231123456795")).toStdString(), "");
  EXPECT_EQ(PegarUFChave(ChaveSP), 35);
  EXPECT_EQ(PegarUFChave(QStringLiteral("x")), 0);
  EXPECT_EQ(PegarTipoEmissaoChave(ChaveSP), 1);
  EXPECT_EQ(PegarCodigoNumericoChave(ChaveSP), 12345679);
  EXPECT_EQ(PegarDigitoChave(ChaveSP), 4);
  // Model 59 (fiscal coupon): no emission type, a six-digit code.
  const QString cupom = QStringLiteral("35190511222333000181590010000001231123456794");
  EXPECT_EQ(PegarTipoEmissaoChave(cupom), 0);
  EXPECT_EQ(PegarCodigoNumericoChave(cupom), 345679);
  EXPECT_EQ(PegarTipoEmissaoChave(ChaveSP.left(34)), 0);
  EXPECT_EQ(PegarCodigoNumericoChave(ChaveSP.left(40)), 0);
  EXPECT_THROW(PegarDigitoChave(QStringLiteral("NFe")), EConvertError);
}

TEST(EstadosNFe, SiglasECodigos) {
  struct Caso {
    const char* uf;
    int codigo;
  } casos[] = {{"AC", 12}, {"AL", 27}, {"AP", 16}, {"AM", 13}, {"BA", 29}, {"CE", 23}, {"DF", 53},
               {"ES", 32}, {"GO", 52}, {"MA", 21}, {"MT", 51}, {"MS", 50}, {"MG", 31}, {"PA", 15},
               {"PB", 25}, {"PR", 41}, {"PE", 26}, {"PI", 22}, {"RJ", 33}, {"RN", 24}, {"RS", 43},
               {"RO", 11}, {"RR", 14}, {"SC", 42}, {"SP", 35}, {"SE", 28}, {"TO", 17}};
  for (const Caso& c : casos) {
    const QString uf = QString::fromLatin1(c.uf);
    EXPECT_EQ(ConverterUFCodigo(uf), c.codigo) << c.uf;
    EXPECT_EQ(CUFToUF(c.codigo), uf);
    EXPECT_EQ(CodigoIBGEParaUF(c.codigo), uf);
    EXPECT_TRUE(VerificarUF(uf));
    EXPECT_TRUE(VerificarCodigoUF(c.codigo));
  }
  EXPECT_EQ(ConverterUFCodigo(QStringLiteral("sp")), 0);  // case counts
  EXPECT_FALSE(VerificarUF(QStringLiteral("sp")));
  EXPECT_EQ(ConverterUFCodigo(QStringLiteral("EX")), 0);
  EXPECT_TRUE(VerificarUF(QStringLiteral("EX")));
  EXPECT_FALSE(VerificarUF(QString()));
  for (int codigo : {90, 91}) {
    EXPECT_EQ(CodigoIBGEParaUF(codigo).toStdString(), "DF");
    EXPECT_TRUE(VerificarCodigoUF(codigo));
    EXPECT_EQ(CUFToUF(codigo).toStdString(), "");
  }
  for (int codigo : {0, 10, 99, -35}) {
    EXPECT_EQ(CUFToUF(codigo).toStdString(), "");
    EXPECT_EQ(CodigoIBGEParaUF(codigo).toStdString(), "");
    EXPECT_FALSE(VerificarCodigoUF(codigo));
  }
}
}  // namespace
