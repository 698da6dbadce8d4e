object Qdpr_01b: TQdpr_01b
  Left = 0
  Top = 0
  Width = 466
  Height = 357
  Caption = 'Depreciation'
  Color = clWhite
  Font.Name = 'Arial'
  Font.Height = -12
  HelpContext = 1136
  OnCreate = FormCreate
  OnShow = FormShow
  PixelsPerInch = 96
  TextHeight = 13
  object QuestionLbl: TTextLbl
    Left = 8
    Top = 8
    Width = 450
    Height = 40
    Text.Strings = (
      '<T1>You have already chosen not to use the low-value pooling arrangement'
      'for depreciation calculation.<.>')
  end
  object CheckBox1: TCheckBox
    Left = 8
    Top = 60
    Width = 450
    Height = 17
    Caption = 'Click here if you do want to use the low value pool arrangement.'
    TabOrder = 0
    OnClick = CheckBox1Click
  end
end
