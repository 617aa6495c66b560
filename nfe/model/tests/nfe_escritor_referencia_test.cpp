// Whole documents out of the writer against their fixed files (the
// reference documents of documentos_referencia.h), each file also checked
// by the authority's schema package, and the TXT rendering of the
// normal-regime document.
#include <gtest/gtest.h>

#include <vector>

#include "nfe/model/tests/documento_escritor.h"
#include "nfe/model/tests/documentos_referencia.h"

namespace {
using namespace documentos_referencia;

TEST(EscritorReferencia, DocumentosIguaisAosArquivosEValidosNoEsquema) {
  for (const DocumentoReferencia& ref : DocumentosReferencia()) {
    SCOPED_TRACE(ref.nome);
    TNFe nfe = ref.montar();
    const EscritaReferencia escrita = EscreverReferencia(nfe);
    EXPECT_EQ(escrita.alertas.join(u'\n').toStdString(), "");
    const QString arquivo = teste_escritor_nfe::LerDadoEscritor(QString::fromLatin1(ref.arquivo));
    if (arquivo.isEmpty()) {
      ADD_FAILURE() << "sem o arquivo " << ref.arquivo;
      continue;
    }
    EXPECT_EQ(escrita.xml.toStdString(), arquivo.trimmed().toStdString());
    EXPECT_EQ(teste_escritor_nfe::ConferirEsquemaNFe(arquivo, nfe.infNFe.Versao()).toStdString(), "");
  }
}

// What each document is there to show, so that a file written again cannot
// quietly lose it.
TEST(EscritorReferencia, CadaDocumentoTrazOsSeusGrupos) {
  const struct {
    const char* arquivo;
    std::vector<const char*> trechos;
  } casos[] = {
      {"nfe_referencia_regime_normal.xml",
       {"<ICMS00>", "<ICMS10>", "<IPITrib><CST>50</CST><vBC>100.00</vBC><pIPI>10.0000</pIPI>",
        "<IPITrib><CST>50</CST><qUnid>2.0000</qUnid><vUnid>2.5000</vUnid>", "<cEnq>999</cEnq>",
        "<dup><nDup>001</nDup>", "<dup><nDup>002</nDup>", "<card><tpIntegra>2</tpIntegra>"}},
      {"nfe_referencia_simples_nacional.xml",
       {"<CRT>1</CRT>", "<ICMSSN102>", "<ICMSSN500>", "<ICMSSN900>", "<vCredICMSSN>2.50</vCredICMSSN>"}},
      {"nfce_referencia_troco.xml",
       {"<mod>65</mod>", "<tpAmb>2</tpAmb>",
        "<xProd>NOTA FISCAL EMITIDA EM AMBIENTE DE HOMOLOGACAO - SEM VALOR FISCAL</xProd>",
        "<xProd>PRODUTO DE TESTE</xProd>", "<vPag>250.00</vPag>", "<vTroco>50.00</vTroco>", "<qrCode><![CDATA["}},
      {"nfe_referencia_importacao.xml",
       {"<tpNF>0</tpNF>", "<CFOP>3102</CFOP>", "<DI><nDI>190123456789</nDI>", "<adi><nAdicao>1</nAdicao>",
        "<II><vBC>100.00</vBC>", "<idEstrangeiro>"}},
      {"nfe_referencia_exportacao.xml",
       {"<detExport><nDraw>191234567</nDraw><exportInd><nRE>191234567001</nRE>", "<IPINT><CST>53</CST>",
        "<exporta><UFSaidaPais>SP</UFSaidaPais>"}},
      {"nfe_referencia_combustivel_310.xml",
       {"<infNFe versao=\"3.10\"", "<pMixGN>12.5000</pMixGN>", "<CIDE>", "<encerrante>", "<ICMS60>"}},
  };
  for (const auto& c : casos) {
    const QString arquivo = teste_escritor_nfe::LerDadoEscritor(QString::fromLatin1(c.arquivo));
    for (const char* t : c.trechos) EXPECT_TRUE(arquivo.contains(QString::fromUtf8(t))) << c.arquivo << ": " << t;
  }
}

// The normal-regime document in the TXT layout: its item with IPI by rate
// fills records O07 and O10, the one by unit O07 and O11.
TEST(EscritorReferencia, TxtDoRegimeNormal) {
  TNFe nfe = NotaRegimeNormalRef();
  const EscritaReferencia escrita = EscreverReferencia(nfe, true);
  EXPECT_EQ(escrita.alertas.join(u'\n').toStdString(), "");
  EXPECT_EQ(escrita.txt.toStdString(),
            teste_escritor_nfe::LerDadoEscritor(QString::fromLatin1(kTxtRegimeNormalRef)).toStdString());
  // The XML written alongside is the same as without the TXT.
  EXPECT_EQ(escrita.xml.toStdString(),
            teste_escritor_nfe::LerDadoEscritor(QStringLiteral("nfe_referencia_regime_normal.xml")).trimmed().toStdString());
}

// Groups nested in a record's group, or opened under their XML codes,
// must still come out in the TXT records the layout gives them.
TEST(EscritorReferencia, TxtTrazOsRegistrosDeCadaGrupo) {
  const struct {
    TNFe (*montar)();
    std::vector<const char*> registros;
    std::vector<const char*> ausentes;
  } casos[] = {
      {NotaRegimeNormalRef, {"\r\nYA|1|03|223.00||12345678000195|01|A1B2C3\r\n", "\r\nZD01|11444777000161|"}, {"YA09|"}},
      {NotaConsumidorTrocoRef, {"\r\nYA|", "|250.00|", "\r\nYA09|50.00\r\n"}, {}},
      {NotaExportacaoRef, {"\r\nZA|SP|"}, {}},
      {NotaCombustivel310Ref, {"\r\nLA|210203001|", "\r\nLA07|2.0000|0.1000|0.20\r\n"}, {"\r\nL|"}},
  };
  for (const auto& c : casos) {
    TNFe nfe = c.montar();
    const QString txt = EscreverReferencia(nfe, true).txt;
    for (const char* r : c.registros) EXPECT_TRUE(txt.contains(QString::fromUtf8(r))) << r << "\n" << txt.toStdString();
    for (const char* r : c.ausentes) EXPECT_FALSE(txt.contains(QString::fromUtf8(r))) << r << "\n" << txt.toStdString();
  }
}

}  // namespace
