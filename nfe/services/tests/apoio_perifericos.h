#pragma once
// The fixture of the registry, CSC, distribution and generic-send tests:
// an NF-e component on an endpoint table of its own whose calls go through
// OnTransmit, answered in order from a script (the last answer repeats),
// with what was posted and logged kept for the test.
#include <gtest/gtest.h>

#include <QString>
#include <QStringList>
#include <algorithm>
#include <vector>

#include "nfe/model/configuracoes_nfe.h"
#include "nfe/services/componente_nfe.h"
#include "nfe/services/tests/apoio_componente.h"
#include "nfe/services/webservices_nfe.h"
#include "testsupport/pasta_teste.h"

namespace apoio_perifericos {

inline const char* TabelaPerifericos() {
  return "[NFe_SP_H]\r\n"
         "NfeConsultaCadastro_4.00=https://sp/cadastro\r\n"
         "[NFe_MT_H]\r\n"
         "NfeConsultaCadastro_4.00=https://mt/cadastro\r\n"
         "NfeConsultaCadastro_2.00=https://mt/cadastro2\r\n"
         "[NFCe_SP_H]\r\n"
         "AdministrarCSCNFCe_1.00=https://sp/csc\r\n"
         "[NFe_AN_H]\r\n"
         "NFeDistribuicaoDFe_1.01=https://an/distribuicao\r\n";
}

// The message inside a SOAP 1.2 answer, under the element resultado.
inline QString EnvelopeResposta(const QString& resultado, const QString& mensagem) {
  return QStringLiteral("<soap:Envelope xmlns:soap=\"http://www.w3.org/2003/05/soap-envelope\"><soap:Body><") +
         resultado + u'>' + mensagem + QStringLiteral("</") + resultado +
         QStringLiteral("></soap:Body></soap:Envelope>");
}

class ComponentePerifericos : public ::testing::Test {
protected:
  void SetUp() override {
    TConfiguracoesNFe& c = comp_.Configuracoes();
    c.Arquivos().SetIniServicos(apoio_componente::GravarTabela(pasta_, TabelaPerifericos()));
    c.Arquivos().SetPathSchemas(PastaTeste::Fontes() + QStringLiteral("/resources/nfe/schemas"));
    c.Arquivos().SetPathSalvar(pasta_.Arquivo(QStringLiteral("salvos")));
    c.Geral().Salvar = false;
    c.WebServices().Salvar = false;
    c.WebServices().SetUF(QStringLiteral("SP"));
    c.WebServices().Ambiente = TnfTipoAmbiente::taHomologacao;
    comp_.OnTransmit = [this](const QString& dados, const QString& url, const QString& acao, const QString&,
                              QString& resposta, int&, int&) {
      envelopes_ << dados;
      urls_ << url;
      acoes_ << acao;
      const int n = static_cast<int>(envelopes_.size()) - 1;
      resposta = respostas_.isEmpty() ? QString() : respostas_[std::min<int>(n, respostas_.size() - 1)];
    };
    comp_.OnStatusChange = [this] { estados_.push_back(comp_.Status()); };
    comp_.OnGerarLog = [this](const QString& linha, bool& tratado) {
      logs_ << linha;
      tratado = tomarErros_;
    };
  }

  PastaTeste pasta_;
  TVAZaNFe comp_;
  QStringList respostas_;
  QStringList envelopes_, urls_, acoes_, logs_;
  std::vector<TStatusVAZaNFe> estados_;  // as announced to OnStatusChange
  bool tomarErros_ = false;  // the log handler takes the errors: false answers instead of exceptions
};

}  // namespace apoio_perifericos
