object QDNCBL_08: TQDNCBL_08
  Left = 0
  Top = 0
  Width = 466
  Height = 357
  Caption = '15 - Income - Deferred Non-Commercial Business Losses'
  Color = clWhite
  Font.Name = 'Arial'
  Font.Height = -12
  HelpContext = 197
  OnCreate = FormCreate
  OnShow = FormShow
  PixelsPerInch = 96
  TextHeight = 13
  object ActivityTitle: TLabel
    Left = 8
    Top = 12
    Font.Style = [fsBold]
    Caption = 'Business activity:'
  end
  object ActivityLbl: TLabel
    Left = 130
    Top = 12
    Caption = ''
  end
  object DoNotDeleteEdit: TTaxEdit
    Left = 400
    Top = 4
    Width = 40
    Height = 21
    TabOrder = 0
    Text = 'DO NOT DELETE'
    Visible = False
  end
  object TextLbl1: TTextLbl
    Left = 8
    Top = 40
    Width = 450
    Height = 60
    Text.Strings = (
      '<T1>The exception applies to this business activity.<.>'
      'Choose the type of exemption:')
  end
  object ArtsBtn: TRadioButton
    Tag = 714
    Left = 24
    Top = 110
    Width = 300
    Height = 17
    TabOrder = 1
    Caption = 'Arts business'
  end
  object PrimaryBtn: TRadioButton
    Tag = 715
    Left = 24
    Top = 136
    Width = 300
    Height = 17
    TabOrder = 2
    Caption = 'Primary production business'
  end
end
