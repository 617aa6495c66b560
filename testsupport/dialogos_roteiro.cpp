#include "testsupport/dialogos_roteiro.h"

#include <QDialog>
#include <gtest/gtest.h>

#include "foundation/db/conexao.h"
#include "foundation/ui/componentes.h"
#include "foundation/ui/form.h"

namespace {
const char* NomeTipo(DialogosRoteiro::Tipo t) {
  switch (t) {
    case DialogosRoteiro::Tipo::Mensagem: return "mensagem";
    case DialogosRoteiro::Tipo::Valor: return "pergunta de valor";
    case DialogosRoteiro::Tipo::Arquivo: return "escolha de arquivo";
    case DialogosRoteiro::Tipo::Modal: return "janela modal";
  }
  return "?";
}

std::string Descrever(const DialogosRoteiro::Pedido& p) {
  return std::string(NomeTipo(p.tipo)) + " \"" + p.titulo.toStdString() + "\" / \"" +
         p.texto.toStdString() + "\"";
}

bool Combina(const DialogosRoteiro::Pedido& p, const QString& trecho, bool nomeExato) {
  if (trecho.isEmpty()) return true;
  if (nomeExato) return p.titulo.compare(trecho, Qt::CaseInsensitive) == 0 ||
                        p.texto.compare(trecho, Qt::CaseInsensitive) == 0;
  return p.titulo.contains(trecho) || p.texto.contains(trecho);
}
}  // namespace

DialogosRoteiro::DialogosRoteiro() : anterior_(InstalarDialogos(this)) {}

DialogosRoteiro::~DialogosRoteiro() {
  InstalarDialogos(anterior_);
  for (const Esperado& e : esperados_)
    ADD_FAILURE() << "resposta não usada: " << NomeTipo(e.tipo) << " \"" << e.trecho.toStdString() << "\"";
}

DialogosRoteiro& DialogosRoteiro::EsperarMensagem(const QString& trecho, int resposta) {
  esperados_.push_back({Tipo::Mensagem, trecho, resposta, {}, {}, {}});
  return *this;
}

DialogosRoteiro& DialogosRoteiro::EsperarMensagem(const QString& trecho, int resposta, std::function<void()> enquanto) {
  esperados_.push_back({Tipo::Mensagem, trecho, resposta, {}, {}, {}, std::move(enquanto)});
  return *this;
}

DialogosRoteiro& DialogosRoteiro::EsperarValor(const QString& trecho, int codigo, const QString& valor,
                                               std::function<void()> enquanto) {
  esperados_.push_back({Tipo::Valor, trecho, codigo, valor, {}, {}, std::move(enquanto)});
  return *this;
}

DialogosRoteiro& DialogosRoteiro::EsperarArquivo(const QString& trecho, const QStringList& arquivos) {
  esperados_.push_back({Tipo::Arquivo, trecho, 0, {}, arquivos, {}});
  return *this;
}

DialogosRoteiro& DialogosRoteiro::EsperarModal(const QString& nome, std::function<int(QWidget&)> acao) {
  esperados_.push_back({Tipo::Modal, nome, 0, {}, {}, std::move(acao)});
  return *this;
}

bool DialogosRoteiro::Proximo(const Pedido& p, Esperado& saida) {
  pedidos_.push_back(p);
  if (!transacaoPermitida_ && Conexao && Conexao->InTransaction())
    ADD_FAILURE() << "diálogo com transação aberta: " << Descrever(p);
  if (esperados_.empty()) {
    ADD_FAILURE() << "diálogo inesperado: " << Descrever(p);
    return false;
  }
  const Esperado& e = esperados_.front();
  if (e.tipo != p.tipo || !Combina(p, e.trecho, p.tipo == Tipo::Modal)) {
    ADD_FAILURE() << "diálogo inesperado: " << Descrever(p) << "; esperava " << NomeTipo(e.tipo)
                  << " \"" << e.trecho.toStdString() << "\"";
    return false;
  }
  saida = e;
  esperados_.pop_front();
  return true;
}

int DialogosRoteiro::Mensagem(const QString& titulo, const QString& texto, int figura, int botoes) {
  Pedido p{Tipo::Mensagem, titulo, texto, figura, botoes, {}};
  if (botoes == 0) {
    pedidos_.push_back(p);
    return 0;
  }
  Esperado e;
  if (!Proximo(p, e)) return 2;
  if (e.enquanto) e.enquanto();
  return e.resposta;
}

int DialogosRoteiro::MensagemBotoes(const QString& titulo, const QString& texto, int figura, const QList<int>&,
                                    const QStringList& legendas, int segundosFechar, int) {
  Esperado e;
  if (!Proximo({Tipo::Mensagem, titulo, texto, figura, 1, legendas, segundosFechar}, e)) return 2;
  if (e.enquanto) e.enquanto();
  return e.resposta;
}

int DialogosRoteiro::PerguntarValor(const QString& titulo, const QString& mensagem, const QString&,
                                    int tipo, QString& resposta) {
  Esperado e;
  const bool ok = Proximo({Tipo::Valor, titulo, mensagem, 0, tipo, {}}, e);
  if (ok && e.enquanto) e.enquanto();
  const int codigo = ok ? e.resposta : 2;
  resposta = codigo == 1 ? e.valor : QString();
  return codigo;
}

QStringList DialogosRoteiro::EscolherArquivo(const PedidoArquivo& pedido) {
  Esperado e;
  return Proximo({Tipo::Arquivo, pedido.titulo, pedido.filtro, 0, int(pedido.tipo), {}}, e) ? e.arquivos
                                                                                       : QStringList();
}

int DialogosRoteiro::ExecutarModal(QWidget& janela) {
  Esperado e;
  if (!Proximo({Tipo::Modal, janela.objectName(), NomeClasse(&janela), 0, 0, {}}, e) || !e.acao) return mrCancel;
  const int r = e.acao(janela);
  if (auto* d = qobject_cast<QDialog*>(&janela)) d->done(r);
  return r;
}
