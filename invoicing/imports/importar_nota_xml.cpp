// The flow of one supplier XML import: the transaction, the order of the
// steps and how a failure ends them.
#include "business/quadro.h"
#include "foundation/geral/transacao.h"
#include "foundation/geral/traduzir_erro.h"
#include "foundation/mensagem.h"
#include "invoicing/imports/importacao_xml.h"
#include "nfe/model/nfe_documento.h"

ImportacaoXml::ImportacaoXml(const TNFe& nfe, const ImportacaoXmlNota& importacao)
    : nfe_(nfe), importacao_(importacao) {
  crt_ = EmitenteNFeXml("CRT", "0");
  cgcEmi_ = CnpjEmitenteNFeXml();
}

// The supplier, the duplicate check, the links chosen, the header, the
// items and the totals, in that order; a failure sets the flag and says
// why (after the transaction).
void ImportacaoXml::Passos() {
  bool cabecalho = false;
  try {
    Fornecedor();
    if (!ConfirmarDuplicada()) {
      falha_ = true;
      return;
    }
    GravarVinculosEscolhidos();
    cabecalho = true;
    Cabecalho();
    Itens();
    Totais();
  } catch (...) {
    const QString texto = TextoDoErroXml();
    if (cabecalho)
      Avisar(QStringLiteral("Não gerou nota fiscal."), QStringLiteral("Erro nos dados."), 4);
    else if (!falha_)
      Avisar(QStringLiteral("Não foi possível importar"), texto, 1);
    falha_ = true;
  }
}

void ImportacaoXml::Avisar(const QString& titulo, const QString& texto, int figura) {
  avisos_.append({titulo, texto, figura});
}

void ImportacaoXml::MostrarAvisos() {
  for (const Aviso& a : avisos_) ExibirMensagem(a.titulo, a.texto, a.figura, 1);
  avisos_.clear();
}

bool ImportacaoXml::Executar() {
  try {
    falha_ = !Perguntar();
  } catch (...) {
    ExibirMensagem(QStringLiteral("Não foi possível importar"), TextoDoErroXml(), 1, 1);
    falha_ = true;
  }
  if (!falha_) {
    TransacaoGuarda transacao;   // rolled back at the end of the scope unless committed
    Passos();
    if (!falha_) {
      try {
        transacao.Confirmar();
      } catch (...) {
        Avisar(QStringLiteral("Não foi possível importar"), TextoDoErroXml(), 1);
        falha_ = true;
      }
    }
  }
  MostrarAvisos();
  if (falha_) {
    ExibirMensagem(QStringLiteral("Erro ao importar"), QStringLiteral("Não foi possível realizar a importação do xml."),
                   1, 1);
    return false;
  }
  ExibirMensagem(QStringLiteral("Importação realizada com sucesso."), QStringLiteral("O xml foi importado."), 4, 1);
  return true;
}

bool ImportarNotaXml(const TNFe& nfe, const ImportacaoXmlNota& importacao) {
  return ImportacaoXml(nfe, importacao).Executar();
}
