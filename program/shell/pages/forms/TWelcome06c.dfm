object Welcome06c: TWelcome06c
  Left = 0
  Top = 0
  Width = 466
  Height = 357
  Caption = 'Getting Started'
  Font.Name = 'Arial'
  Font.Height = -12
  HelpContext = 13
  VertScrollBar.Margin = 2
  OnDestroy = FormDestroy
  PixelsPerInch = 96
  TextHeight = 13
  object TextLbl1: TTextLbl
    Left = 8
    Top = 8
    Width = 450
    Height = 100
    Text.Strings = (
      '<S12;T1>Change of name<.>'
      ''
      'If your family name has changed since your last notice of'
      'assessment, enter the family name shown on that notice. Otherwise'
      'leave the box empty.')
  end
  object Label1: TLabel
    Left = 8
    Top = 120
    Caption = 'Family name on last notice'
  end
  object Surname: TTaxEdit
    Left = 170
    Top = 116
    Width = 220
    Height = 21
    TabOrder = 0
    Tag = 384
    MaxLength = 30
    CorvathDataType = cvRestrictedNameText
  end
end
