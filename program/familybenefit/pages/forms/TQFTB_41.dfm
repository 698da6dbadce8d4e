object QFTB_41: TQFTB_41
  Left = 0
  Top = 0
  Width = 466
  Height = 357
  Caption = 'Family Tax Benefit'
  Color = clWhite
  Font.Name = 'Arial'
  Font.Height = -12
  HelpContext = 529
  VertScrollBar.Margin = 1
  OnCreate = FormCreate
  OnShow = FormShow
  OnYesNoClick = UserYesNo
  PixelsPerInch = 96
  TextHeight = 13
  object TextLbl1: TTextLbl
    Left = 8
    Top = 8
    Width = 450
    Height = 120
    Text.Strings = (
      '<S12;T1>Your periods overseas<.>'
      ''
      '<T1>Was your departure from Australia on 00/00/0000 a permanent'
      'departure?<.>')
  end
  object CheckBoxPermanentDeparture: TCheckBox
    Left = 8
    Top = 330
    Width = 20
    Height = 17
    Tag = 1289
    Visible = False
    TabOrder = 0
  end
end
