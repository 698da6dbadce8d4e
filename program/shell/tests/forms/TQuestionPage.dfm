object QuestionPage: TQuestionPage
  Left = 0
  Top = 0
  Width = 466
  Height = 357
  Caption = ''
  OnShow = FormShow
  OnYesNoClick = UserYesNo
  object Edit1: TEdit
    Left = 8
    Top = 8
    Width = 120
    Height = 21
    TabOrder = 0
    Visible = False
  end
end
