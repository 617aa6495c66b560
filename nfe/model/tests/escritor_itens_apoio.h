#pragma once
// What the item writer's tests share: a document with one item at a given
// layout version, the writer set up as the frame sets it, and a compact
// reading of the XML written ("ICMS{ICMS00{orig=0 CST=00}}"), so that a
// table row states the groups and fields in their order.
#include <gtest/gtest.h>

#include <QStringList>
#include <QXmlStreamReader>
#include <memory>

#include "foundation/decimal.h"
#include "nfe/model/nfe_documento.h"
#include "nfe/model/nfe_escritor.h"

namespace {
// A decimal written as the layout writes it ("18.5").
inline Decimal DecItem(const char* texto) { return Decimal::LerSimples(QString::fromLatin1(texto)).value(); }

// A document of the version and model with one item numbered 1, and its
// writer with the switches the frame sets from the version.
struct EscritaItem {
  TNFe nfe;
  std::unique_ptr<TNFeW> escritor;

  explicit EscritaItem(double versao, int modelo = 55, TNFeW::TGeradorOpcoes opcoes = TNFeW::TGeradorOpcoes()) {
    nfe.infNFe.SetVersao(versao);
    nfe.Ide.modelo = modelo;
    nfe.Det.New().Prod.nItem = 1;
    escritor = std::make_unique<TNFeW>(nfe, opcoes);
    escritor->FUsar_tcDe4 = versao >= 3.10;
    escritor->FVersao = QString::number(versao, 'f', 2);
  }
  TDetCollectionItem& Item(int i = 0) { return nfe.Det.Items(i); }
  TNFeW& W() { return *escritor; }
  const QString& Xml() const { return escritor->Gerador.ArquivoFormatoXML; }
  const QStringList& Alertas() const { return escritor->Gerador.ListaDeAlertas; }
};

// Groups as "name{...}" (attributes in brackets), fields as "tag=value",
// separated by one blank; "?" marks text that is no well-formed XML.
inline QString ResumoXmlItem(const QString& xml) {
  QXmlStreamReader r(QStringLiteral("<raiz>") + xml + QStringLiteral("</raiz>"));
  QStringList saida;
  QString texto;
  bool folha = false;
  int nivel = 0;
  QString pendente;  // the last opened element, not yet known as group or field
  while (!r.atEnd()) {
    r.readNext();
    if (r.isStartElement()) {
      if (nivel++ == 0) continue;
      if (!pendente.isEmpty()) saida << pendente + u'{';
      pendente = r.name().toString();
      for (const QXmlStreamAttribute& a : r.attributes())
        pendente += u'[' + a.name().toString() + u'=' + a.value().toString() + u']';
      texto.clear();
      folha = true;
    } else if (r.isCharacters()) {
      texto += r.text();
    } else if (r.isEndElement()) {
      if (--nivel == 0) continue;
      if (folha && !pendente.isEmpty()) {
        saida << pendente + u'=' + texto;
      } else {
        if (!pendente.isEmpty()) saida << pendente + QStringLiteral("{");
        saida << QStringLiteral("}");
      }
      pendente.clear();
      folha = false;
    }
  }
  if (r.hasError()) return QStringLiteral("?");
  return saida.join(u' ').replace(QStringLiteral("{ "), QStringLiteral("{")).replace(QStringLiteral(" }"),
                                                                                     QStringLiteral("}"));
}

// Each expected alert is a fragment of exactly one line, in order.
inline void ConferirAlertasItem(const QStringList& alertas, const std::vector<const char*>& esperados,
                                const char* caso) {
  ASSERT_EQ(alertas.size(), static_cast<qsizetype>(esperados.size())) << caso << "\n" << alertas.join(u'\n').toStdString();
  for (std::size_t k = 0; k < esperados.size(); ++k)
    EXPECT_TRUE(alertas[static_cast<qsizetype>(k)].contains(QString::fromUtf8(esperados[k])))
        << caso << ": " << alertas[static_cast<qsizetype>(k)].toStdString() << " / " << esperados[k];
}
// A new car sold by a dealer, every field of the vehicle group filled.
inline void VeiculoNovoItem(TveicProd& v) {
  v.tpOP = TnfTipoOperacao::toVendaConcessionaria;
  v.chassi = "9BWZZZ377VT004251";
  v.cCor = "0001";
  v.xCor = "BRANCO";
  v.pot = "100";
  v.Cilin = "1600";
  v.pesoL = "1000";
  v.pesoB = "1100";
  v.nSerie = "123";
  v.tpComb = "02";
  v.nMotor = "M1";
  v.CMT = "000001100";
  v.dist = "2500";
  v.anoMod = 2019;
  v.anoFab = 2019;
  v.tpPint = "S";
  v.tpVeic = 6;
  v.espVeic = 1;
  v.VIN = "N";
  v.condVeic = TnfCondicaoVeiculo::cvAcabado;
  v.cMod = "123456";
  v.cCorDENATRAN = "16";
  v.lota = 5;
  v.tpRest = 0;
}

}  // namespace
