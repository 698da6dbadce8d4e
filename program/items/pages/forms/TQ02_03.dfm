object Q02_03: TQ02_03
  Left = 0
  Top = 0
  Width = 466
  Height = 357
  Caption = 'Pensioner Tax Offset'
  Color = clWhite
  Font.Name = 'Arial'
  Font.Height = -12
  HelpContext = 0
  VertScrollBar.Margin = 2
  OnShow = FormShow
  PixelsPerInch = 96
  TextHeight = 13
  object ScrollBox1: TScrollBox
    Left = 0
    Top = 0
    Width = 466
    Height = 357
    Align = alClient
    VertScrollBar.Range = 520
    object TextLbl1: TTextLbl
      Left = 8
      Top = 8
      Width = 442
      Height = 80
      Text.Strings = (
        '<S12;T1>Pensioner tax offset code<.>'
        ''
        'Click the button of each tax offset code that applies to you. A button'
        'that is down shows the code chosen; click it again to take it back.')
    end
    object SBtn: TColorButton
      Left = 8
      Top = 96
      Width = 25
      Height = 25
      AllowAllUp = True
      GroupIndex = 83
      Caption = 'S'
      Color = clWhite
      ColorDown = clRed
      Font.Name = 'Arial'
      Font.Height = -13
      Font.Style = [fsBold]
      ParentFont = False
    end
    object SLbl: TTextLbl
      Left = 40
      Top = 96
      Width = 390
      Height = 60
      Text.Strings = (
        '<T1>S<.> - you were a Senior Australian on 30 June 2001, or you received'
        'an Australian government pension or allowance shown at item 6'
        'and you had no spouse, or your spouse received no pension or'
        'allowance.')
    end
    object IBtn: TColorButton
      Left = 8
      Top = 176
      Width = 25
      Height = 25
      AllowAllUp = True
      GroupIndex = 73
      Caption = 'I'
      Color = clWhite
      ColorDown = clRed
      Font.Name = 'Arial'
      Font.Height = -13
      Font.Style = [fsBold]
      ParentFont = False
    end
    object ILbl: TTextLbl
      Left = 40
      Top = 176
      Width = 390
      Height = 60
      Text.Strings = (
        '<T1>I<.> - you had a spouse who received an Australian government'
        'pension or allowance, and you lived with your spouse for the whole'
        'of the year or part of it.')
    end
    object PBtn: TColorButton
      Left = 8
      Top = 256
      Width = 25
      Height = 25
      AllowAllUp = True
      GroupIndex = 80
      Caption = 'P'
      Color = clWhite
      ColorDown = clRed
      Font.Name = 'Arial'
      Font.Height = -13
      Font.Style = [fsBold]
      ParentFont = False
    end
    object PLbl: TTextLbl
      Left = 40
      Top = 256
      Width = 390
      Height = 60
      Text.Strings = (
        '<T1>P<.> - you had a spouse who received no pension or allowance, or'
        'you lived apart from your spouse because of illness or because'
        'one of you was in a nursing home.')
    end
  end
end
