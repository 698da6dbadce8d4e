object Q48_07: TQ48_07
  Left = 0
  Top = 0
  Width = 466
  Height = 357
  Caption = 'M1 - Other Items - Medicare Levy Reduction or Exemption'
  Color = clWhite
  Font.Name = 'Arial'
  Font.Height = -12
  HelpContext = 856
  VertScrollBar.Margin = 2
  OnShow = FormShow
  PixelsPerInch = 96
  TextHeight = 13
  object TextLbl1: TTextLbl
    Left = 8
    Top = 8
    Width = 450
    Height = 80
    Text.Strings = (
      '<S12;T1>Family agreement<.>'
      ''
      'The family agreement below is printed with your return for you and'
      'your spouse to sign. Check the names and correct them if needed.')
  end
  object Label1: TLabel
    Left = 8
    Top = 104
    Caption = 'Your name:'
  end
  object NameLbl: TLabel
    Left = 170
    Top = 104
    Caption = ''
  end
  object Label2: TLabel
    Left = 8
    Top = 136
    Caption = 'Your spouse''s name:'
  end
  object TaxEdit1: TTaxEdit
    Left = 170
    Top = 132
    Width = 280
    Height = 21
    TabOrder = 0
    Tag = 406
    MaxLength = 40
  end
  object Label3: TLabel
    Left = 8
    Top = 168
    Caption = 'Name of the person claiming the half exemption:'
  end
  object TaxEdit2: TTaxEdit
    Left = 170
    Top = 188
    Width = 280
    Height = 21
    TabOrder = 1
    Tag = 407
    MaxLength = 40
  end
end
