#pragma once
// The company's NF-e settings that bind the fiscal-document component, read
// whole before any is applied: a bad integer leaves the component as it was
// rather than half set (a certificate of one company signing for another
// state or environment).
#include <QString>

struct AjustesComponenteNFe {
  QString numSerie;               // [Certificado] NumSerie
  QString senha;                  // [Certificado] Senha: opens the store's file of that serial
  QString uf = QStringLiteral("PR");   // [WebService] UF
  int ambiente = 0;               // [WebService] Ambiente: 1 homologation, other production
  int formaEmissao = 0;           // [Geral] FormaEmissao
  int danfe = 0;                  // [Geral] DANFE
  int layoutLogomarca = 0;        // [Geral] LayoutLogomarca
  QString tipImpDanfe = QStringLiteral("0");   // [NFC-e] TipImpDanfe
  int tipEmiNfce = 0;             // [NFC-e] TipEmiNfce
  QString ideToken;               // [NFC-e] IdeToken
  QString token;                  // [NFC-e] Token
};

// Reads the settings file.  False when an integer key holds no integer:
// chaveErrada names it ("Geral.FormaEmissao") and valorErrado has its text.
bool LerAjustesComponenteNFe(const QString& arquivo, AjustesComponenteNFe& saida, QString& chaveErrada,
                             QString& valorErrado);
