// The document list's business-rule check and document INI, on the free
// functions over the model that hold them.
#include "foundation/versao.h"
#include "nfe/model/configuracoes_nfe.h"
#include "nfe/services/nfe_ini.h"
#include "nfe/services/notas_fiscais.h"
#include "nfe/services/regras_negocio.h"

bool NotaFiscal::ValidarRegrasdeNegocios() {
  return ::ValidarRegrasdeNegocios(nfe_, configuracoes_, erroRegrasdeNegocios_);
}

bool NotaFiscal::LerArqIni(const QString& AIniString) {
  LerIniNFe(nfe_, AIniString, PadroesIniNFeDaConfiguracao(configuracoes_, NomeVersaoPrograma()));
  GerarXML();
  return true;
}

QString NotaFiscal::GerarNFeIni() const { return GerarIniNFe(nfe_, configuracoes_.Geral().ModeloDF()); }

bool TNotasFiscais::ValidarRegrasdeNegocios(QString& Erros) {
  return ValidarRegrasdeNegociosDocumentos(
      Count(),
      [this](int i, QString& erro) {
        const bool ok = Items(i).ValidarRegrasdeNegocios();
        erro = Items(i).ErroRegrasdeNegocios();
        return ok;
      },
      Erros);
}

bool TNotasFiscais::LoadFromIni(const QString& AIniString) {
  Add().LerArqIni(AIniString);
  return Count() > 0;
}

QString TNotasFiscais::GerarIni() const { return Count() == 0 ? QString() : Items(0).GerarNFeIni(); }
