object QDNCBL_09: TQDNCBL_09
  Left = 0
  Top = 0
  Width = 466
  Height = 357
  Caption = '15 - Income - Deferred Non-Commercial Business Losses'
  Color = clWhite
  Font.Name = 'Arial'
  Font.Height = -12
  HelpContext = 369
  OnCreate = FormCreate
  OnShow = FormShow
  OnYesNoClick = UserYesNo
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
  object QuestionLbl: TTextLbl
    Left = 8
    Top = 40
    Width = 450
    Height = 220
    Text.Strings = (
      '<T1>Does this loss from this business activity pass one of the four tests'
      'described below?<.>'
      ''
      '  1. Assessable income test: the assessable income from the activity is at'
      'least $20,000.'
      '  2. Profits test: the activity produced a profit in three of the past five years,'
      'including'
      '     2000-2001.'
      '  3. Real property test: real property used in the activity is worth at least'
      '$500,000.'
      '  4. Other assets test: other assets used in the activity are worth at least'
      '$100,000.')
  end
end
