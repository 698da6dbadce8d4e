object QCGT_03: TQCGT_03
  Left = 0
  Top = 0
  Width = 466
  Height = 357
  Caption = 'Capital gains - Section 4a Trust distribution'
  Color = clWhite
  Font.Name = 'Arial'
  Font.Height = -12
  HelpContext = 27
  OnCreate = FormCreate
  OnShow = FormShow
  OnYesNoClick = UserYesNo
  PixelsPerInch = 96
  TextHeight = 13
  object DescLabel: TLabel
    Left = 8
    Top = 4
    Width = 450
    Height = 16
    AutoSize = False
    Caption = 'No Asset Selected'
    Font.Name = 'Arial'
    Font.Height = -12
    Font.Style = [fsBold]
  end
  object GroupLbl: TLabel
    Left = 8
    Top = 24
    Caption = 'Section 4a - Capital gain component as part of a trust distribution'
    Font.Name = 'Arial'
    Font.Height = -13
    Font.Style = [fsBold]
  end
  object TextLbl1: TTextLbl
    Left = 8
    Top = 52
    Width = 450
    Height = 280
    Text.Strings = (
      '<s1><T1>For the year ended 30 June 2001, did you receive, or were you'
      'entitled to receive, a distribution from this trust which included a'
      'net capital gain, or did you at any time receive a distribution from'
      'this trust which included a non-assessable payment?<.>'
      ''
      'A net capital gain distributed to you is entered in the next Section.'
      'A non-assessable payment is entered later in this worksheet.'
      '<s2><T1>For the year ended 30 June 2001, did you receive, or were you'
      'entitled to receive, a distribution from this trust which included a'
      'net capital gain?<.>'
      ''
      'A net capital gain distributed to you is entered in the next Section.')
  end
  object TaxEdit1: TTaxEdit
    Left = 8
    Top = 330
    Width = 121
    Height = 21
    TabOrder = 0
    Text = 'DO NOT DELETE'
    Visible = False
  end
end
