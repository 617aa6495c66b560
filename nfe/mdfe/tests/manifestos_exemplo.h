#pragma once
// The manifests the writer and signature tests share: the least a road
// manifest carries, and every group filled.
#include "nfe/mdfe/mdfe_documento.h"
#include "nfe/model/fuso_horario.h"
#include "nfe/model/chave_acesso.h"

namespace teste_mdfe {

// The offsets of the states, so that the text never depends on the machine.
class FusoDoEstadoMdfe {
public:
  FusoDoEstadoMdfe() {
    anterior_.Assign(PegarTimeZoneConf());
    PegarTimeZoneConf().SetModoDeteccao(TTimeZoneModoDeteccao::tzPCN);
  }
  ~FusoDoEstadoMdfe() { PegarTimeZoneConf().Assign(anterior_); }

private:
  TTimeZoneConf anterior_;
};

// The 43 digits of a key completed by the key builder's check digit.
inline QString ChaveCompletaMdfe(const QString& digitos43) {
  int digito = 0;
  CalcularDigitoChaveAcesso(digitos43, digito);
  return digitos43 + QString::number(digito);
}

// The key of the example manifests: PR, March 2024, the issuer's CNPJ, model
// 58, series 1, number 7, normal emission, numeric code 7.
inline QString ChaveExemploMdfe() { return ChaveCompletaMdfe(QStringLiteral("4124031234567800019558001000000007100000007")); }

// The key of the NF-e they carry (model 55, number and code 300).
inline QString ChaveNFeExemploMdfe() {
  return ChaveCompletaMdfe(QStringLiteral("4124031234567800019555001000000300100000300"));
}

inline TMDFe ManifestoMinimo() {
  TMDFe m;
  m.Id = QStringLiteral("MDFe") + ChaveExemploMdfe();
  m.ide.cUF = 41;
  m.ide.tpAmb = 2;
  m.ide.serie = 1;
  m.ide.nMDF = 7;
  m.ide.cMDF = 7;
  m.ide.dhEmi = QDateTime(QDate(2024, 3, 10), QTime(8, 15, 30));
  m.ide.verProc = QStringLiteral("1.0");
  m.ide.UFIni = QStringLiteral("PR");
  m.ide.UFFim = QStringLiteral("SC");
  m.ide.infMunCarrega = {{4106902, QStringLiteral("Curitiba")}};
  m.Emit.CNPJ = QStringLiteral("12345678000195");
  m.Emit.IE = QStringLiteral("1234567890");
  m.Emit.xNome = QStringLiteral("Transportes Exemplo Ltda");
  m.Emit.enderEmit = {QStringLiteral("Rua das Flores"), QStringLiteral("100"), {}, QStringLiteral("Centro"),
                      4106902, QStringLiteral("Curitiba"), 80010000, QStringLiteral("PR"), {}};
  m.rodo.veicTracao.placa = QStringLiteral("ABC1234");
  m.rodo.veicTracao.tara = 7500;
  m.rodo.veicTracao.condutor = {{QStringLiteral("João da Silva"), QStringLiteral("12345678909")}};
  m.rodo.veicTracao.tpRod = QStringLiteral("01");
  m.rodo.veicTracao.tpCar = QStringLiteral("02");
  m.infDoc = {{4209102, QStringLiteral("Joinville"), {{ChaveNFeExemploMdfe(), {}}}}};
  m.tot.qNFe = 1;
  m.tot.vCarga = Decimal::LerSimples(u"150.5").value();
  m.tot.qCarga = Decimal::LerSimples(u"1200.125").value();
  return m;
}

inline TMDFe ManifestoCompleto() {
  TMDFe m = ManifestoMinimo();
  m.ide.infMunCarrega.push_back({4113700, QStringLiteral("Londrina")});
  m.ide.infPercurso = {QStringLiteral("SP")};
  m.Emit.xFant = QStringLiteral("Exemplo");
  m.Emit.enderEmit.xCpl = QStringLiteral("Sala 2");
  m.Emit.enderEmit.fone = QStringLiteral("4133334444");
  m.rodo.RNTRC = QStringLiteral("12345678");
  m.rodo.CIOT = QStringLiteral("123456789012");
  m.rodo.valePed = {{QStringLiteral("11222333000181"), QStringLiteral("12345678000195"), QStringLiteral("77"),
                     Decimal::LerSimples(u"35.5").value()}};
  TMDFeVeicTracao& v = m.rodo.veicTracao;
  v.cInt = QStringLiteral("4");
  v.capKG = 12000;
  v.capM3 = 40;
  v.UF = QStringLiteral("PR");
  TMDFeUnidCarga carga{QStringLiteral("1"), QStringLiteral("CONT1"), {QStringLiteral("L3")},
                       Decimal::LerSimples(u"2.5").value()};
  TMDFeUnidTransp unidade{QStringLiteral("1"), QStringLiteral("ABC1234"), {QStringLiteral("L1"), QStringLiteral("L2")},
                          {carga}};
  m.infDoc.front().infNFe.front().infUnidTransp = {unidade};
  m.tot.cUnid = QStringLiteral("02");
  m.infCpl = QStringLiteral("Carga frágil");
  return m;
}

}  // namespace teste_mdfe
